/*
 * Enciphers text to Base64 and back through OpenSSL. Encrypt() and Decrypt() share run(), which
 * does the cipher in either direction with the key held in key(). Failures come back as nullopt,
 * except from Encrypt(), which turns them into an empty string.
 */
#include "sdk/util/Crypto.h"

#include <openssl/evp.h>

#include <memory>

#ifndef HEXPOP_FILE_KEY
#error "HEXPOP_FILE_KEY (the 32-character key of the persistent files) is set by CMakeLists.txt"
#endif

namespace QGF {
namespace {

constexpr size_t kKeyBytes = 32;
// OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so a shorter one would be
// read past its end. The - 1 leaves out the literal's terminating zero; SetKey() keeps the same
// rule at run time.
static_assert(sizeof(HEXPOP_FILE_KEY) - 1 == kKeyBytes, "HEXPOP_FILE_KEY must be 32 characters");

std::string& key() {
    static std::string k = HEXPOP_FILE_KEY;
    return k;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the cipher one way over `in`; nullopt when OpenSSL refuses (for
// decryption: a wrong key or damaged text shows as bad padding).
std::optional<std::string> run(const std::string& in, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key().data());
    if (EVP_CipherInit_ex(ctx.get(), Crypto::CreateRijndaelManaged(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding makes the output longer than the input by up to one block. 20 bytes encipher to 32:
    // 16 from the update and 16 from the final call. Deciphering those 32 gives 16, then the last
    // 4.
    std::string out(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int written = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

const std::string& Crypto::m_Key() { return key(); }

bool Crypto::SetKey(const std::string& k) {
    if (k.size() != kKeyBytes) return false;
    key() = k;
    return true;
}

const EVP_CIPHER* Crypto::CreateRijndaelManaged() { return EVP_aes_256_ecb(); }

std::string Crypto::ToBase64(const std::string& bytes) {
    // Each 3 bytes started take 4 characters, and EVP_EncodeBlock adds a zero at the end: 5 bytes
    // need 8 + 1. The resize drops that zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Crypto::FromBase64(const std::string& text) {
    std::string in = text;
    while (!in.empty() && (in.back() == '\n' || in.back() == '\r')) in.pop_back();  // a line end added by an editor
    if (in.size() % 4 != 0) return std::nullopt;
    std::string out(in.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts the padding as bytes.
    size_t padding = 0;
    // "QQ==" decodes to 3 bytes, of which the two '=' account for 2, leaving 1.
    for (size_t i = in.size(); i > 0 && in[i - 1] == '=' && padding < 2; --i) ++padding;
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

// An empty result means that OpenSSL refused: even an empty text is padded to a full block and so
// gives some output.
std::string Crypto::Encrypt(const std::string& text) { return ToBase64(run(text, true).value_or(std::string())); }

std::optional<std::string> Crypto::Decrypt(const std::string& text, std::string* error) {
    auto bytes = FromBase64(text);
    if (!bytes) {
        // Both messages lack a subject, because the caller puts the file's path in front.
        if (error) *error = "is not Base64 text";
        return std::nullopt;
    }
    auto plain = run(*bytes, false);
    if (!plain && error) *error = "does not decipher with this build's key (damaged, or written with another key)";
    return plain;
}

}  // namespace QGF
