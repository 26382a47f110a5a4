/*
 * Encrypts and decrypts byte strings with AES-256-CBC through mbedtls, and hashes bytes to
 * hexadecimal. Encrypt and Decrypt wrap the two static functions, turning an error text into a log
 * line and an empty optional. Those functions check the argument sizes and then share Run, which
 * differs between directions only in the operation it is handed. Every call sets up and frees its
 * own cipher context, so nothing carries over from one call to the next.
 */
#include "game/persistence/Rijndael.h"

#include <mbedtls/cipher.h>
#include <mbedtls/sha256.h>
#include <mbedtls/version.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

namespace {

// mbedtls takes unsigned bytes. The pointer borrows the view's memory and carries no length, so
// the size is passed beside it.
const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Stops at the first problem, in the order input, key, IV, so error names one argument even when
// several are wrong.
bool CheckArguments(std::string_view input, const char* inputName, std::string_view key, std::string_view iv,
                    std::string& error) {
    if (input.empty()) {
        error = fmt("Value cannot be null or empty. (Parameter '{0}')", inputName);
        return false;
    }
    if (key.size() != Rijndael::kKeyLength) {
        error =
            fmt("Specified key is not a valid size for this algorithm: {0} bytes, not 32. (Parameter 'Key')",
                key.size());
        return false;
    }
    if (iv.size() != Rijndael::kIvLength) {
        error =
            fmt("Specified initialization vector (IV) does not match the block size: {0} bytes, not 16. "
                "(Parameter 'IV')",
                iv.size());
        return false;
    }
    return true;
}

// One pass of AES-256-CBC with PKCS#7 padding in either direction.
bool Run(mbedtls_operation_t op, std::string_view input, std::string_view key, std::string_view iv,
         std::string& out, std::string& error) {
    const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC);
    if (!info) {
        error = "AES-256-CBC is not available";
        return false;
    }
    mbedtls_cipher_context_t ctx;
    mbedtls_cipher_init(&ctx);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 32
    // encrypt to 48. The unused tail is cut off once the written length is known.
    out.assign(input.size() + Rijndael::kIvLength, '\0');
    size_t written = 0;
    int rc = mbedtls_cipher_setup(&ctx, info);
    // The key length is given in bits: 32 bytes are 256. Each step runs only if the one before it
    // succeeded, so rc keeps the first failure.
    if (rc == 0) rc = mbedtls_cipher_setkey(&ctx, Bytes(key), 256, op);
    if (rc == 0) rc = mbedtls_cipher_set_padding_mode(&ctx, MBEDTLS_PADDING_PKCS7);
    if (rc == 0)
        rc = mbedtls_cipher_crypt(&ctx, Bytes(iv), iv.size(), Bytes(input), input.size(),
                                  reinterpret_cast<unsigned char*>(out.data()), &written);
    // Freed before rc is examined, so the success and failure paths both release the context.
    mbedtls_cipher_free(&ctx);
    if (rc != 0) {
        // A failed pass may have left partial output in the buffer; callers get an empty string
        // instead.
        out.clear();
        if (rc == MBEDTLS_ERR_CIPHER_INVALID_PADDING)
            error = "Padding is invalid and cannot be removed.";
        else if (rc == MBEDTLS_ERR_CIPHER_FULL_BLOCK_EXPECTED)
            error = "The input data is not a complete block.";
        else
            error = fmt("the cipher failed (mbedtls error {0})", rc);
        return false;
    }
    out.resize(written);
    return true;
}

}  // namespace

bool Rijndael::EncryptStringToBytes(std::string_view plainText, std::string_view Key, std::string_view IV,
                                    std::string& out, std::string& error) {
    if (!CheckArguments(plainText, "plainText", Key, IV, error)) return false;
    return Run(MBEDTLS_ENCRYPT, plainText, Key, IV, out, error);
}

bool Rijndael::DecryptStringFromBytes(std::string_view cipherText, std::string_view Key, std::string_view IV,
                                      std::string& out, std::string& error) {
    if (!CheckArguments(cipherText, "cipherText", Key, IV, error)) return false;
    // CBC works on whole blocks: a cut-off file is refused before the cipher sees it.
    if (cipherText.size() % 16 != 0) {
        error = "The input data is not a complete block.";
        return false;
    }
    if (!Run(MBEDTLS_DECRYPT, cipherText, Key, IV, out, error)) return false;
    // Drops a leading UTF-8 byte order mark, which would otherwise stand before the text's first
    // character. Encryption adds none, so a text that begins with one comes back three bytes
    // shorter.
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return true;
}

std::optional<std::string> Rijndael::Encrypt(std::string_view original, std::string_view key,
                                             std::string_view iv) {
    std::string out, error;
    if (!EncryptStringToBytes(original, key, iv, out, error)) {
        Log::Error(fmt("Error: {0}", error));
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> Rijndael::Decrypt(std::string_view soup, std::string_view key,
                                             std::string_view iv) {
    std::string out, error;
    if (!DecryptStringFromBytes(soup, key, iv, out, error)) {
        Log::Error(fmt("Error: {0}", error));
        return std::nullopt;
    }
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[32];
#if MBEDTLS_VERSION_NUMBER >= 0x03000000
    // From version 3 on, the plain name belongs to the function called mbedtls_sha256_ret before.
    // The final 0 selects SHA-256 rather than SHA-224.
    mbedtls_sha256(Bytes(bytes), bytes.size(), digest, 0);
#else
    mbedtls_sha256_ret(Bytes(bytes), bytes.size(), digest, 0);
#endif
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (unsigned char b : digest) {
        // High half first, so the byte 0xA7 becomes "a7" and 32 bytes give 64 digits.
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

}  // namespace lumette
