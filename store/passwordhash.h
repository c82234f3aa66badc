#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// Account passwords as they are stored: Argon2id hashes in libsodium's self-describing form
// ("$argon2id$v=19$m=…,t=…,p=1$<salt>$<hash>"), each with a random salt of its own, so two
// accounts with one password store different values and nothing stored can be turned back into
// a password. The cost is written into each value, so a value made at any cost still verifies.
namespace PasswordHash {

struct Cost
{
    unsigned long long operations = 0; // Argon2 passes over the memory
    std::size_t memoryBytes = 0;
};

// The cost every stored password is hashed at: about a fifth of a second on the practice's
// computer, so that guessing passwords from a stolen "data.db" or backup takes years, not hours.
Cost productCost();
// The cheapest cost libsodium allows. Only for test runs, which hash hundreds of passwords.
Cost lightCost();
// The environment variable that makes a test run hash at lightCost(); the value must be "light".
inline const char *testCostVariable() { return "OCULORA_TEST_PASSWORD_COST"; }
// productCost(), unless the test variable asks for the light one.
Cost currentCost();

// The hash of `password` at currentCost(); empty when the password cannot be stored (it holds
// a lone UTF-16 surrogate, which has no UTF-8 form) or the hash could not be made (no memory).
QByteArray hash(const QString &password);
// Whether `stored` is a value made by hash() (and not a sealed password of older versions).
bool isHash(const QByteArray &stored);
// Whether `password` is the one `stored` (a value made by hash()) was made from.
bool verify(const QByteArray &stored, const QString &password);
// Whether `text` can be typed into a name or a password: no lone UTF-16 surrogate, which would
// be stored as a replacement character and so match other texts.
bool isWellFormed(const QString &text);
// Compares two byte strings in a time that does not depend on where they differ.
bool equalBytes(const QByteArray &a, const QByteArray &b);

} // namespace PasswordHash
