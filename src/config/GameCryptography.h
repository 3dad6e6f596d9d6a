#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The container of stage files and downloaded tables: Base64 of AES in ECB mode with PKCS7 padding. The key is
/// used as it is written, so its 32 characters make AES-256. It keeps casual eyes out and proves nothing.
namespace wm::GameCryptography {

/// Throws when the key is not of an AES length.
std::string ConductEncryption(std::string_view text, std::string_view key);
/// Nothing when the text is damaged or the key is another. White space is ignored.
std::optional<std::string> ConductDecrypt(std::string_view cipherText, std::string_view key);

}  // namespace wm::GameCryptography
