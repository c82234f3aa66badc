// placeholder
#include <QTest>
class TestAnalysisIris : public QObject { Q_OBJECT };
QTEST_MAIN(TestAnalysisIris)
#include "tst_analysisiris.moc"
