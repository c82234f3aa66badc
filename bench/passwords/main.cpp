// How long one account password takes to hash and to check at the product's cost: the figure that
// decides how slow guessing from a stolen database is, and what a login waits. The goal is
// 0.1–0.3 s on the practice's computer. Run with nothing else busy: bench_passwords [runs]
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "benchsupport.h"
#include "passwordhash.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The product's cost, whatever the environment says.
    qunsetenv(PasswordHash::testCostVariable());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const PasswordHash::Cost cost = PasswordHash::currentCost();
    std::vector<double> hashing;
    std::vector<double> checking;
    QByteArray stored;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        stored = PasswordHash::hash(QStringLiteral("482604"));
        hashing.push_back(Bench::elapsedMs(timer));
        timer.restart();
        if (!PasswordHash::verify(stored, QStringLiteral("482604")))
            return 1;
        checking.push_back(Bench::elapsedMs(timer));
    }
    std::printf("Argon2id, %llu passes over %zu MiB, %d runs\n", cost.operations, cost.memoryBytes / (1024 * 1024), runs);
    std::printf("hash   median %.1f ms (min %.1f)\n", Bench::median(hashing), *std::min_element(hashing.begin(), hashing.end()));
    std::printf("verify median %.1f ms (min %.1f)\n", Bench::median(checking), *std::min_element(checking.begin(), checking.end()));
    std::printf("stored: %s\n", stored.constData());
    return 0;
}
