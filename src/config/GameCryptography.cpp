/*
 * Turns text into Base64 of AES output and back. Encryption runs the cipher and then encodes;
 * decryption decodes first and then runs the same cipher routine the other way. The length of the
 * key alone selects the AES variant. Failures inside travel as empty optionals, which
 * ConductDecrypt returns and ConductEncryption turns into an exception.
 */
#include "config/GameCryptography.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "config/reader/TextValues.h"

namespace wm::GameCryptography {
namespace {

// The values are the flag that EVP_CipherInit_ex takes: 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        // A null cipher ends the chain of && in RunCipher at its first term.
        default: return nullptr;
    }
}

std::optional<std::string> RunCipher(std::string_view input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = CipherFor(key);
    // Padding adds 1 to 16 bytes, so 20 bytes of text become 32, and 16 become 32 too. The extra
    // block makes room for that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    const bool done =
        cipher && context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
    // Decryption also ends here when the input is not made of whole blocks or its padding is
    // malformed.
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Each group of 3 bytes, even a partial one, takes 4 characters, and EVP_EncodeBlock adds a
    // NUL: 16 bytes need 24 + 1. The resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view spacedText) {
    const std::string text = Without(spacedText, " \t\r\n");
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: 24 characters ending in "==" give 18, of which
    // 16 are data.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Catches the -1 for malformed text as well as empty input.
    if (size <= padding) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace

std::string ConductEncryption(std::string_view text, std::string_view key) {
    const auto bytes = RunCipher(text, key, Direction::Encrypt);
    if (!bytes) throw std::invalid_argument("The key must have 16, 24 or 32 characters");
    return ToBase64(*bytes);
}

std::optional<std::string> ConductDecrypt(std::string_view cipherText, std::string_view key) {
    const auto bytes = FromBase64(cipherText);
    return bytes ? RunCipher(*bytes, key, Direction::Decrypt) : std::nullopt;
}

}  // namespace wm::GameCryptography
