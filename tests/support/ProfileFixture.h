#pragma once

#include <gmock/gmock.h>

#include "config/FormManager.h"
#include "frame/GameDataCenter.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"
#include "support/Driver.h"

namespace wm {

/// The packaged tables and a loaded profile in an otherwise empty world.
class ProfileFixture : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    /// Ends the run, if any, and begins one on the same data folder.
    void Restart() {
        game.Quit();
        game.Start("");
        FormManager::ReadFroms();
        root = &game.GetWorld().CreateObject("Root");
        root->Add<SaveManager>();
        root->Add<GameDataCenter>();
        root->Add<GameCenterLogic>();
        game.Step();
    }

    /// Counts how often an event is raised from now on.
    std::shared_ptr<int> Count(Event<>& event) {
        auto count = std::make_shared<int>();
        event.Subscribe(root.Get(), [count] { ++*count; });
        return count;
    }

    void PassDays(double days) { game.MoveClock(TimeSpan::FromDays(days)); }

    Driver game;
    Handle<Object> root;
};

}  // namespace wm
