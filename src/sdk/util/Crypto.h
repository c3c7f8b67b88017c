#pragma once
// The cipher of the game's persistent files: AES with a 256-bit key, ECB
// mode, PKCS7 padding, over the UTF-8 bytes of a text, written as Base64
// (standard alphabet, padded, no line breaks). OpenSSL does the work.
//
// The key is a build setting: the CMake cache variable HEXPOP_FILE_KEY, 32
// ASCII characters (see README). Files written with one key are read only
// with the same key. The key is never logged.
#include <optional>
#include <string>

typedef struct evp_cipher_st EVP_CIPHER;

namespace QGF {

class Crypto {
public:
    // The key bytes every file of the app is enciphered with.
    static const std::string& m_Key();
    // Replaces the key (tests); it must be 32 bytes. False otherwise.
    static bool SetKey(const std::string& key);

    static std::string Encrypt(const std::string& text);
    // nullopt when the text is not Base64 or does not decipher with the key
    // (`error` says which).
    static std::optional<std::string> Decrypt(const std::string& text, std::string* error = nullptr);
    // The configured cipher (AES-256-ECB; padding is PKCS7).
    static const EVP_CIPHER* CreateRijndaelManaged();

    static std::string ToBase64(const std::string& bytes);
    static std::optional<std::string> FromBase64(const std::string& text);
};

}  // namespace QGF
