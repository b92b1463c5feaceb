/*
 * Turns passwords into salted hashes and checks them, both by way of bytes_of, so that a password
 * typed on another keyboard still gives the bytes that were hashed.
 */
#include "platform/core/password.h"

#include <sodium.h>

#include "platform/core/failure.h"

namespace qev {
namespace {

// The same bytes whichever way a keyboard composes its accents.
QByteArray bytes_of(const Text& password) {
    // sodium_init answers 1 when it was already done, so calling it each time is fine.
    require(sodium_init() >= 0, "No se pudo iniciar el cifrado de contraseñas");
    return password.normalized(Text::NormalizationForm_C).toUtf8();
}

}  // namespace

Text hash_password(const Text& password) {
    const QByteArray bytes = bytes_of(password);
    char hash[crypto_pwhash_STRBYTES];
    // The text written to `hash` carries its own salt and limits, which is all that
    // password_matches needs to verify it.
    const int status = crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    require(status == 0, "No hay memoria suficiente para cifrar la contraseña");
    return Text::fromLatin1(hash);
}

bool password_matches(const Text& hash, const Text& password) {
    if (is_blank(hash)) {
        hash_password(password);
        return false;
    }
    const QByteArray bytes = bytes_of(password);
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

}  // namespace qev
