#pragma once
// The save file's cipher: AES-256 in CBC mode with PKCS#7 padding. The key and IV are the bytes of the
// key text (32 characters) and the IV text (16 characters), taken from the settings.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumette {

class Rijndael {
public:
    Rijndael() = default;

    // Cipher bytes of a text, or nothing (logged "Error: {0}") when it cannot be encrypted.
    std::optional<std::string> Encrypt(std::string_view original, std::string_view key, std::string_view iv);
    // The text back, or nothing (logged "Error: {0}") when the bytes do not decrypt.
    std::optional<std::string> Decrypt(std::string_view soup, std::string_view key, std::string_view iv);

    // The work itself; false with a message in error. Empty input, key or IV are refused by name.
    static bool EncryptStringToBytes(std::string_view plainText, std::string_view Key, std::string_view IV,
                                     std::string& out, std::string& error);
    static bool DecryptStringFromBytes(std::string_view cipherText, std::string_view Key, std::string_view IV,
                                       std::string& out, std::string& error);

    static constexpr size_t kKeyLength = 32;
    static constexpr size_t kIvLength = 16;
};

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace lumette
