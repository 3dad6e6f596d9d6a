/*
 * Checks the account messages first as plain text, then the game's talk with an account server,
 * both out of reach and present. The online fixture queues raw replies and records requests; the
 * server answers the first request with the first reply, the second with the second, and so on, so
 * a reply must be queued before the action that asks for it. Answers come back through a worker,
 * which is why the tests wait for a visible effect before they compare. Plain downloads and simple
 * requests are covered at the end.
 */
#include "net/account/GameServer.h"

#include <gmock/gmock.h>

#include "frame/GameDataCenter.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "net/LoopbackServer.h"
#include "net/account/AccountMessages.h"
#include "net/http/SimpleRequest.h"
#include "net/http/WWWDownload.h"
#include "progress/SaveManager.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(AccountMessages, RequestsHaveTheAgreedBytes) {
    // Registering leaves the given id out altogether, while a missing afid is still written, as
    // null.
    EXPECT_EQ(AccountMessages::WriteRequest(AccountAct::Register, "x", std::nullopt), R"({"act":1,"afid":null})");
    EXPECT_EQ(AccountMessages::WriteRequest(AccountAct::ServerTime, "a\"b", "7"),
              R"({"act":3,"uid":"a\"b","afid":"7"})");
}

TEST(AccountMessages, OnlyAnExactReplyIsRead) {
    // Fields may be absent: an empty object is readable and simply names no act.
    EXPECT_EQ(AccountMessages::ReadReply("{}").act, AccountAct::None);
    // Each body has a wrong type, form, range or field. 4294967297 is 2^32 + 1, which would pass
    // for act 1 if it were cut to 32 bits.
    for (const char* body : {"", "<html>", "[1]", R"({"act":"1"})", R"({"act":1.5})", R"({"act":4294967297})",
                             R"({"sync":5})", R"({"sync":"soon"})", R"({"sync":"-1"})",
                             R"({"sync":"99999999999999999"})", R"({"uid":null})", R"({"extra":""})"}) {
        EXPECT_THROW(AccountMessages::ReadReply(body), std::runtime_error) << body;
    }
}

TEST(GameServerOffline, ANewPlayerGetsAnIdTheFirstDayAndTheTime) {
    Driver game;
    game.host.reachable = false;
    game.StartInLobby();
    const std::string uid = Profile().uid;
    EXPECT_NE(uid, "");
    EXPECT_TRUE(Player().HasUnlimitedLives());

    std::optional<DateTime> time;
    GameServer::Instance()->PosSeverTime([&](const std::string& sync) { time = SaveManager::GetTime(sync); }, {});
    // Even without a server the answer must not come from inside the call; it arrives with the
    // next step.
    EXPECT_FALSE(time);
    game.Step();
    ASSERT_TRUE(time);
    // The time travels as whole seconds, so it may differ from the clock by up to one, with a
    // little room for the step.
    EXPECT_NEAR((*time - Now()).TotalSeconds(), 0, 1.1);

    for (const bool firstDay : {true, false}) {
        // The moves add up: 13 hours is still within the first day, 26 hours is past it. The id
        // must be the same after both restarts.
        game.MoveClock(TimeSpan::FromHours(13));
        game.Restart();
        game.Wait(2);
        EXPECT_EQ(Profile().uid, uid);
        EXPECT_EQ(Player().HasUnlimitedLives(), firstDay);
    }
}

/// A game whose account server answers each request with the next of `replies`, as they go on the wire.
class GameServerOnline : public testing::Test {
protected:
    // The length is taken from the body, so a reply is complete unless a test cuts it on purpose.
    static std::string Ok(std::string_view body) {
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    }

    void StartRegistered() {
        replies.Add(Ok(R"({"act":1,"sync":"1803891600","uid":"secret-account-id","regTime":"r"})"));
        game.settings.Set("account-url", server.Url());
        game.StartInLobby().WaitForWorker([] { return GameServer::Instance()->GetAlready(); });
    }

    // Queues the reply before asking, as the server may look for it at once. Either outcome leaves
    // one entry in heard.
    void AskTime(std::string reply) {
        replies.Add(std::move(reply));
        GameServer::Instance()->PosSeverTime([this](const std::string& sync) { heard.push_back(sync); },
                                             [this] { heard.push_back("no reply"); });
    }

    Transcript requests, replies;
    // Declared after the two transcripts it uses and before the game, so on destruction the game
    // goes first, then the server, then the transcripts.
    LoopbackServer server{[this](const Peer& peer) {
        requests.Add(peer.ReceiveHttp());
        // The request has just been added, so its index is the size less one. A request without a
        // queued reply makes at() throw.
        const std::string reply = replies.Lines().at(requests.Lines().size() - 1);
        // An empty reply stands for a server that takes the request and stays silent until the
        // client leaves.
        reply.empty() ? peer.AwaitClose() : void(peer.Send(reply));
    }};
    Driver game;
    std::vector<std::string> heard;
};

TEST_F(GameServerOnline, RegistersOnceAndThenLogsIn) {
    // An id from playing offline means nothing to a server.
    game.StartInLobby().Quit();
    StartRegistered();
    const std::string afid = Profile().mPcAfid;
    EXPECT_EQ(GameDataCenter::Instance()->AccountInfo()->regTime, "r");

    // Queued before the restart, because the login is sent while the game starts.
    replies.Add(Ok(R"({"act":2,"sync":"1804891600"})"));
    // Turned on so that the check below, that the id stays out of the log, also covers debug
    // output.
    game.settings.Set("debug", "true");
    game.Restart();
    // Right after a restart the instance may not exist yet, so it is tested before it is asked.
    game.WaitForWorker([] { return GameServer::Instance() && GameServer::Instance()->GetAlready(); });
    EXPECT_EQ(Profile().uid, "secret-account-id");
    EXPECT_EQ(Profile().sync, "1804891600");
    EXPECT_FALSE(Player().IsNewPlayer);
    EXPECT_FALSE(game.Logged("secret-account-id"));

    EXPECT_THAT(requests.Lines(), testing::Each(StartsWith("POST /tolverRun/android/game ")));
    // Exactly two requests in this order: the registration carries no id in spite of the earlier
    // offline game, and the login sends the id from the server with the same afid.
    EXPECT_THAT(requests.Lines(),
                ElementsAre(EndsWith("\r\n{\"act\":1,\"afid\":\"" + afid + "\"}"),
                            EndsWith("\r\n{\"act\":2,\"uid\":\"secret-account-id\",\"afid\":\"" + afid + "\"}")));
}

TEST_F(GameServerOnline, WhatTheServerSaysIsKeptAsItCameButLoggedOnALineOfItsOwn) {
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    replies.Add(Ok(R"({"act":1,"sync":"1803891600","uid":"id\n2027 E forged\u0000","regTime":"r\r\n\u001b[2J"})"));
    game.settings.Set("account-url", server.Url());
    game.settings.Set("debug", "true");
    game.StartInLobby().WaitForWorker([] { return GameServer::Instance()->GetAlready(); });

    // The length is given because the id ends in a zero byte, where a plain literal would stop: 2
    // + 1 + 13 + 1 = 17.
    EXPECT_EQ(Profile().uid, std::string("id\n2027 E forged\0", 17));
    EXPECT_TRUE(game.Logged("regTime：r\\r\\n\\x1b[2J，"));
    // The length of 4 keeps the zero byte and what follows it in the set. A raw line break here
    // would let a server's text start a log line of its own.
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of(std::string("\n\r\0\x1b", 4)), line.npos);
}

TEST_F(GameServerOnline, ABadServerCostsThePlayerNothing) {
    StartRegistered();
    const std::string noReplies[] = {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "garbage\r\n\r\n",
                                     Ok(R"({"act":3,"sync":"1"})").substr(0, 45), Ok(std::string(100'000, ' ')), ""};
    for (const std::string& reply : noReplies) {
        // Stays false through four failures and turns true after the fifth.
        EXPECT_FALSE(GameServer::Instance()->TimeOut());
        heard.clear();
        AskTime(reply);
        game.WaitForWorker([&] { return !heard.empty(); });
        EXPECT_THAT(heard, ElementsAre("no reply"));
    }
    EXPECT_TRUE(GameServer::Instance()->TimeOut());

    heard.clear();
    game.ExpectError("unreadable");
    // The time cannot be read, so the whole reply is dropped: neither its id nor its time may
    // reach the profile.
    AskTime(Ok(R"({"act":1,"sync":"soon","uid":"another"})"));
    game.WaitForWorker([&] { return game.Logged("unreadable"); });
    EXPECT_EQ(Profile().sync, "1803891600");
    // The newer time is taken, while the id already held stays, as the last line of the test
    // confirms.
    AskTime(Ok(R"({"act":1,"sync":"1803891601","uid":""})"));
    game.WaitForWorker([] { return Profile().sync == "1803891601"; });
    AskTime(Ok(R"({"act":3,"sync":"0042"})"));
    game.WaitForWorker([&] { return !heard.empty(); });
    // Nothing but this entry may be there, so neither of the two replies before it reached a
    // callback. The leading zeros show that the text is handed on unchanged.
    EXPECT_THAT(heard, ElementsAre("0042"));
    EXPECT_EQ(Profile().uid, "secret-account-id");
}

TEST_F(GameServerOnline, DownloadsIntoMemoryAnswerOnceEach) {
    const LoopbackServer files([](const Peer& peer) {
        peer.ReceiveHttp();
        peer.SendHttp("bytes");
    });
    game.StartInLobby();
    std::vector<std::string> answers;
    const auto keep = [&](std::optional<std::string> body) { answers.push_back(body.value_or("none")); };
    WWWDownload& downloads = *WWWDownload::Instance();
    downloads.DownFile({.UrlPath = files.Url(), .Callback = [&](const HttpResult& result) { keep(result.body); }});
    downloads._GetAssetBundle(files.Url(), keep);
    downloads._GetAssetBundle("", keep);
    // The order of the answers is not fixed, hence the unordered comparison. The request without
    // an address must be answered too, or the count would stop at two.
    game.WaitForWorker([&] { return answers.size() == 3; });
    EXPECT_THAT(answers, testing::UnorderedElementsAre("bytes", "bytes", "none"));
}

TEST_F(GameServerOnline, ASimpleRequestHoldsTheOverlayUntilItsReply) {
    using Args = SimpleRequest::Args;
    using namespace std::string_literals;
    struct Case {
        std::optional<Args> args;
        std::string sent, reply;
        SimpleRequest::Reply expected;
    };
    game.StartInLobby().Wait(1);
    // Without arguments the body is 1024 zero bytes, which differs from an empty set of arguments,
    // sent as "{}".
    for (const Case& one : {Case{{}, std::string(1024, '\0'), Ok("plain"), "plain"},
                            Case{Args{{"act", 2}}, R"({"act":2})", Ok(R"({"act":2,"sync":"77"})"), 77},
                            Case{Args{{"turnplate", true}}, R"({"turnplate":true})", Ok("h\0\xE9\0"s), "hé"},
                            Case{Args{}, "{}", "garbage\r\n\r\n", "error"}}) {
        replies.Add(one.reply);
        std::optional<SimpleRequest::Reply> reply;
        SimpleRequest::request(
            server.Url(), [&](const auto& got) { reply = got; }, one.args);
        // The overlay is held as soon as the call returns, before any reply, and must be released
        // in the failing case as well.
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 1);
        game.WaitForWorker([&] { return reply.has_value(); });
        EXPECT_EQ(reply, one.expected);
        EXPECT_THAT(requests.Lines().back(), EndsWith("\r\n" + one.sent));
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    }
}

}  // namespace
}  // namespace wm
