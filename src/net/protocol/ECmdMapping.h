#pragma once

namespace wm {

/// The protocol's commands. A request travels under its number, the reply under the negated one.
enum class ECmdMapping {
    Non = 0,
    Register = 100,
    Login = 101,
    PvpStartMatching = 10100,
    PvpDice = 10101,
    PvpDrawBow = 10102,
    PvpShoot = 10103,
    PvpHitTarget = 10104,
    PvpCancelMatching = 10105,

    // Pushed by the server, under their own numbers.
    PvpBoutChangePlayer = 20101,
    PvpBoutSettlement = 20102,
    PvpBoutGameOver = 20103,
    PvpBoutMatchingEnd = 20104,
};

}  // namespace wm
