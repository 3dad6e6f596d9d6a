/*
 * Drives the game's advertising from request to answer and checks that the player gets control
 * back each time. Some tests use the ad card that the game shows by itself; others put a
 * ScriptedAds in its place and send the network's events by hand. Ask makes a request and collects
 * its answers, and ExpectAnswer lets the game run on before it checks that there was exactly one.
 * The journal then shows which events were reported, and in what order.
 */
#include <gmock/gmock.h>

#include "config/tables/ExConfig.h"
#include "frame/Config.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "platform/Journal.h"
#include "platform/ads/AdsLogic.h"
#include "platform/services/OutsideServices.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = AdsLogic::EAdsType;

/// An advertising service that does only what the test makes it do.
struct ScriptedAds : AdNetwork {
    // Stays silent, so initialisation is finished only when a test calls Initialised itself.
    void Initialise(const std::string&) override {}
    void Request(AdFormat, const std::string& unit) override { requested.push_back(unit); }
    // An empty ready equals no format, so until a test sets it no ad is available.
    bool IsReady(AdFormat format, const std::string&) const override { return format == ready; }
    void Show(AdFormat, const std::string& unit) override { shown.push_back(unit); }

    std::optional<AdFormat> ready;
    std::vector<std::string> requested, shown;
};

class Ads : public testing::Test {
protected:
    void Start() {
        game.StartInLobby().Wait(1);
        journal.Skip();
    }

    // Starts a game whose ads are under the test's control. A preMatchSwitch of 1 makes the game
    // request the pre-match unit as well.
    ScriptedAds& StartScripted(int preMatchSwitch = 0) {
        game.settings.Set("skip-tutorial", "true");
        game.Start();
        auto& network = Shared<ScriptedAds>();
        // Replaced between the start and the finished lobby, so that the game's ad requests go to
        // the scripted network.
        Shared<OutsideServices>().ads = &network;
        game.WaitForState(EGameStateType::LobbyFinish);
        // Set before Initialised is called, because the units to load are requested after that.
        ExConfig::mData().luckyTimeAdDoubleIdSwitch = preMatchSwitch;
        game.Wait(1);
        network.Initialised();
        game.Step();
        // Drops the events of the start, so that tests compare just those of their own requests.
        journal.Skip();
        return network;
    }

    void Ask(Type type, EAdsSourceType source = EAdsSourceType::PVE_GetDouble) {
        answers.clear();
        AdsLogic::Instance()->ShowAds(source, type, [this](bool watched) { answers.push_back(watched); });
        // The answer must not arrive from inside ShowAds, not even for a request that is refused.
        EXPECT_THAT(answers, IsEmpty());
        game.Step(5);
    }

    /// One answer, and the game is the player's again.
    void ExpectAnswer(bool watched) {
        // The extra steps give a wrong second answer time to arrive before the list is compared.
        game.Step(10);
        EXPECT_THAT(answers, ElementsAre(watched));
        EXPECT_EQ(AdsLogic::Instance()->CurAdsState(), AdsLogic::EAdsState::Idel);
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
        EXPECT_EQ(game.GetWorld().TimeScale(), 1);
        EXPECT_FALSE(game.Find("pkAdCard"));
    }

    Driver game;
    // Takes its path from the game's data folder, so it has to be declared after game.
    Journal journal{game};
    std::vector<bool> answers;
};

TEST_F(Ads, AWatchedCardRewardsWhileTheGameStandsStill) {
    Start();
    Ask(Type::RV);
    // The world's clock must stand still while the card is up, although game.Wait goes on running
    // the game. The Collect button becomes usable within those three seconds.
    const double time = game.GetWorld().Time();
    EXPECT_FALSE(game.CanTap("pkAdCard/BtnCollect"));
    game.Wait(3);
    EXPECT_EQ(game.GetWorld().Time(), time);
    EXPECT_THAT(answers, IsEmpty());
    game.Tap("pkAdCard/BtnCollect");
    ExpectAnswer(true);

    EXPECT_EQ(Player().rvCount(), 1);
    EXPECT_EQ(journal.Names("analytics"), "c_rv_requist rv_imp c_rv_succeed");
    // The event's own properties come first, and the shared ones, beginning with version, follow
    // them.
    EXPECT_THAT(journal.Text(), HasSubstr(R"("event":"rv_imp","properties":{"ad_type":2,"ad_res":9,"version")"));
    // The comparison is exact, spelling included: this service gets c_rv_secceed where analytics
    // gets c_rv_succeed. The last two names are the loading of the next video.
    EXPECT_EQ(journal.Names("attribution"),
              "c_rv_requist rewardvideodisplayed rewardvideoreceivedreward rewardvideoclosed rewardvideoload "
              "c_rv_secceed rewardvideoloaded");

    // The next one has been loaded, and earns nothing when it is cut short.
    Ask(Type::RV);
    game.Wait(2);
    game.Tap("pkAdCard/BtnClose");
    ExpectAnswer(false);
    EXPECT_TRUE(game.Find("pkUISimpleCommonTips"));
}

TEST_F(Ads, AnInterstitialClosesAtATapAndIsSkippedForANoAdsHolder) {
    Start();
    Ask(Type::Inter);
    game.TapAt({300, 900});
    ExpectAnswer(true);
    Profile().SetNoAds();
    Ask(Type::Inter);
    // Answered as watched without a tap. The count stays at 1 and no second inter_imp is written,
    // since nothing was shown.
    ExpectAnswer(true);
    EXPECT_EQ(Player().interCount(), 1);
    EXPECT_EQ(journal.Names("analytics"),
              "c_interstitial_request inter_imp c_interstitial_succeed_normal c_interstitial_succeed "
              "c_interstitial_request c_interstitial_succeed_noads");
}

TEST_F(Ads, EveryRequestGetsExactlyOneAnswer) {
    Start();
    Ask(Type::NoAds);
    ExpectAnswer(false);

    game.ExpectError("a careless caller");
    int firstAnswers = 0;
    // This interstitial is still open when the next request arrives. That one must be answered
    // with false, while the first gets its single answer from the tap even though its callback
    // throws.
    AdsLogic::Instance()->ShowAds(EAdsSourceType::Non, Type::Inter, [&](bool) {
        ++firstAnswers;
        throw std::runtime_error("a careless caller");
    });
    Ask(Type::RV);
    game.TapAt({300, 900});
    ExpectAnswer(false);
    EXPECT_EQ(firstAnswers, 1);

    // Only a game with a server to reach can be without a network.
    game.host.reachable = false;
    game.settings.Set("download-url", "none:");
    game.Restart();
    // The restart builds the ad logic anew, and Instance gives null until that is done, so asking
    // earlier would go through a null pointer.
    game.WaitForWorker([] { return AdsLogic::Instance() != nullptr; });
    game.Wait(3);
    Ask(Type::RV);
    ExpectAnswer(false);
    EXPECT_TRUE(game.Find("pkUISimpleCommonTips"));
}

TEST_F(Ads, EveryTestStateHasAnOutcome) {
    // Has to be set before the game starts.
    game.settings.Set("ad-test-mode", "true");
    Start();
    using enum ETestAdsState;
    for (const auto state : {Non, HaveRv, HaveInver, NoRvHaveInter, LoadRvSucceed, LoadRvFailed}) {
        Config::Instance()->mCurTestRvState = state;
        Ask(Type::RV);
        game.Wait(5);
        // Four of the six states end in a reward, among them NoRvHaveInter, where an interstitial
        // stands in for the missing video.
        ExpectAnswer(state != Non && state != LoadRvFailed);
    }
}

TEST_F(Ads, AMissingVideoIsAwaitedThenBackFilledOrGivenUp) {
    ScriptedAds& network = StartScripted();
    Ask(Type::RV);
    // With nothing ready, the request is still open after 4.5 seconds and must be given up at
    // about five.
    game.Wait(4.5f);
    EXPECT_THAT(answers, IsEmpty());
    game.Wait(0.5f);
    ExpectAnswer(false);
    EXPECT_FALSE(game.Find("pkUISimpleCommonTips"));

    Ask(Type::RV);
    // Becomes ready only after the request was made, so it is the waiting request that has to
    // notice it and show the interstitial.
    network.ready = AdFormat::Interstitial;
    game.Step(12);
    // Reading with at makes the test fail cleanly if nothing was shown.
    network.On(AdFormat::Interstitial).Closed(network.shown.at(0));
    ExpectAnswer(true);
    EXPECT_EQ(journal.Names("analytics"),
              "c_rv_requist c_rv_failed c_rv_requist inter_imp c_interstitial_succeed_rv c_interstitial_succeed");
}

TEST_F(Ads, AnAdThatFailsToShowEndsItsRequest) {
    ScriptedAds& network = StartScripted();
    // With just an interstitial ready, the video request falls back to it, so the first pass
    // covers a failure of the replacement and the second a failure of the video itself.
    for (const auto format : {AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        network.ready = format;
        Ask(Type::RV);
        network.On(format).ShowFailed("unit", "broken");
        ExpectAnswer(false);
    }
}

TEST_F(Ads, ANewIntentEndsAVideoByWhetherItsRewardHasCome) {
    ScriptedAds& network = StartScripted();
    network.ready = AdFormat::RewardedVideo;
    for (const bool rewarded : {true, false}) {
        Ask(Type::RV);
        if (rewarded) network.On(AdFormat::RewardedVideo).Rewarded("unit");
        // The new intent ends the request by itself: true if the reward had come, false if not.
        // The Closed that follows must not produce a second answer.
        Shared<OutsideServices>().device->ActivityMessage("AndroidOnNewIntent");
        game.Step();
        network.On(AdFormat::RewardedVideo).Closed("unit");
        ExpectAnswer(rewarded);
    }
    EXPECT_THAT(journal.Names("attribution"), HasSubstr("background_awaken"));
}

TEST_F(Ads, AFailedLoadIsRetriedTwiceAndThePreStageRewardHasItsOwnUnit) {
    ScriptedAds& network = StartScripted(1);
    const std::string normal = game.settings.Text("interstitial-ad-unit");
    const std::string preMatch = game.settings.Text("prematch-ad-unit");
    EXPECT_THAT(network.requested, ElementsAre(normal, preMatch, game.settings.Text("rewarded-ad-unit")));

    // Four failures are reported, but the journal holds two failures with two new loads, so the
    // later ones are not retried. The wait of 3.1 seconds leaves time for each retry.
    for (int failure = 0; failure < 4; ++failure) {
        network.On(AdFormat::Interstitial).LoadFailed(normal, "no fill");
        game.Wait(3.1f);
    }
    EXPECT_EQ(journal.Names("attribution"),
              "interstitialloadfailed interstitialload interstitialloadfailed interstitialload");

    network.ready = AdFormat::Interstitial;
    // The first source must use the pre-match unit and the second the normal one, as the order of
    // the units shown confirms.
    for (const auto source : {EAdsSourceType::PreMatchReward, EAdsSourceType::PVP_Rush}) {
        Ask(Type::Inter, source);
        network.On(AdFormat::Interstitial).Closed("unit");
        ExpectAnswer(true);
    }
    EXPECT_THAT(network.shown, ElementsAre(preMatch, normal));
}

}  // namespace
}  // namespace wm
