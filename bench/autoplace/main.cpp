// Automatic chart placement: how often it is right, how often it applies a wrong chart, how often
// it withholds, and what it costs against decoding the photographs.
//
//   bench_autoplace [options]
//     --eyes DIR        real eye photographs with truth.csv (default: ../shared/eyes beside the
//                       source tree, or $OCULORA_EYES); skipped with a reason when missing
//     --augment N       variations of each real photograph (default 6)
//     --synthetic N     rendered scenes of the long-standing mix (default 240)
//     --whole N         rendered colour photographs of the whole eye (default 120)
//     --misses DIR      writes every miss and every wrong placement as a picture there
//     --only real|augment|synthetic|whole|noeye|speed
//     --features FILE   writes the evidence of every measured pair, marked right or wrong
//     --fit yes         fits the confidence's logistic model on every measured pair and prints
//                       its weights (the ones in PlacementConfidence::of came from such a fit
//                       over --only augment, synthetic and whole)
//     --only file --eyes PHOTO   one photograph's placement and its time
//     --only repeat     500 placements of one small photograph, for a profiler

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "benchsupport.h"
#include "irisdetector.h"
#include "irislocator.h"
#include "irisscene.h"

namespace {

// Ground truth of one photograph, in its pixel coordinates; the pupil and iris circles may have
// different centres.
struct Truth
{
    QPointF pupil;
    double pupilRadius = 0;
    QPointF iris;
    double irisRadius = 0;

    // The project's hit rule: centre and pupil radius within 5 % of the true iris radius, the iris
    // radius within 5 % of it plus the pupil's offset from the iris centre.
    bool isHit(const IrisPlacement &p) const
    {
        // With a true iris radius of 200, the tolerance is 10 px; if the pupil sits 4 px off the
        // iris centre, the iris radius may be off by up to 14 px.
        const double tol = 0.05 * irisRadius;
        // A placement has one centre for both circles, compared with the pupil's, so an iris
        // centred elsewhere cannot match exactly; its offset widens the iris tolerance.
        const double offset = std::hypot(pupil.x() - iris.x(), pupil.y() - iris.y());
        return std::hypot(p.centre.x - pupil.x(), p.centre.y - pupil.y()) <= tol &&
               std::abs(p.pupilRadius - pupilRadius) <= tol && std::abs(p.irisRadius - irisRadius) <= tol + offset;
    }
};

// Counts one group of photographs: each is applied (a hit or wrong) or withheld, and pictures
// called not an eye are counted on top of that split.
struct Tally
{
    int photographs = 0, hits = 0, wrong = 0, withheld = 0, notAnEye = 0;
    void add(const IrisDetector::Outcome &o, bool hit)
    {
        ++photographs;
        if (o.applies())
            (hit ? hits : wrong) += 1;
        else
            ++withheld;
        // The flag adds 0 or 1.
        notAnEye += o.notAnEye;
    }
    void print(const char *name) const
    {
        // At least 1, so an empty tally prints zero percentages instead of dividing by zero.
        const double n = std::max(photographs, 1);
        std::printf("  %-28s %4d photographs: hits %5.1f %%  wrong applied %4.1f %% (%d)  withheld %5.1f %%  "
                    "not an eye %d\n",
                    name, photographs, 100.0 * hits / n, 100.0 * wrong / n, wrong, 100.0 * withheld / n, notAnEye);
    }
};

// Command-line settings; eyes is filled in main from the environment or the source tree before the
// arguments are read.
struct Options
{
    QString eyes;
    int augment = 6;
    int synthetic = 240;
    int whole = 120;
    QString misses;
    QString only;
    QString features;
};

// Shared by judge and fit: featureFile is set when --features opens, fitting by --fit yes, and
// samples and labels grow in step, one entry per plausible measured pair.
QFile *featureFile = nullptr;
bool fitting = false;
std::vector<std::vector<double>> samples;
std::vector<int> labels;

// The confidence's inputs, in the order PlacementConfidence::of weighs them: constant, pupil edge,
// iris edge, iris lift, pupil contrast, iris contrast, margin, hidden, out of frame, offset, the
// weaker edge. (Agreement is not among them: the second opinions do not run here.)
std::vector<double> featuresOf(const PlacementEvidence &e)
{
    // The leading 1 is the intercept. Lift and contrasts are divided by 20 and capped at 2, so a
    // contrast of 50 gives 2.0. The frame term is zero at 0.9 or more in frame, and 0.75 gives
    // 0.15.
    return {1.0,
            e.pupilEdgeShare,
            e.irisEdgeShare,
            std::min(e.irisLift / 20.0, 2.0),
            std::min(e.pupilContrast / 20.0, 2.0),
            std::min(e.irisContrast / 20.0, 2.0),
            e.margin,
            e.pupilHidden,
            std::max(0.0, 0.9 - e.inFrame),
            e.offset,
            std::min(e.pupilEdgeShare, e.irisEdgeShare)};
}

// Logistic regression by Newton's method with a little ridge, on every pair measured.
void fit()
{
    // Nothing gathered (no --fit, or no plausible pair) prints nothing.
    if (samples.empty())
        return;
    // Every row comes from featuresOf, so the first row's length holds for all.
    const int d = int(samples[0].size());
    std::vector<double> w(size_t(d), 0.0);
    // A fixed 30 Newton steps, with no convergence test.
    for (int it = 0; it < 30; ++it) {
        // The identity in H and w in g are the ridge penalty half the squared weights, which also
        // keeps H invertible when right and wrong pairs separate perfectly.
        cv::Mat H = cv::Mat::eye(d, d, CV_64F) * 1.0, g = cv::Mat::zeros(d, 1, CV_64F);
        for (int k = 0; k < d; ++k)
            g.at<double>(k) = 1.0 * w[size_t(k)];
        for (size_t i = 0; i < samples.size(); ++i) {
            double z = 0;
            for (int k = 0; k < d; ++k)
                z += w[size_t(k)] * samples[i][size_t(k)];
            // The model's probability that this pair is right.
            const double p = 1 / (1 + std::exp(-z));
            for (int a = 0; a < d; ++a) {
                // Log-loss gradient (p − y)·x, and Hessian p(1 − p)·x·xᵀ.
                g.at<double>(a) += (p - labels[i]) * samples[i][size_t(a)];
                for (int b = 0; b < d; ++b)
                    H.at<double>(a, b) += p * (1 - p) * samples[i][size_t(a)] * samples[i][size_t(b)];
            }
        }
        cv::Mat step;
        // SVD still gives a step when H is nearly singular.
        cv::solve(H, g, step, cv::DECOMP_SVD);
        // Newton update: w minus H⁻¹g.
        for (int k = 0; k < d; ++k)
            w[size_t(k)] -= step.at<double>(k);
    }
    // Counts the right pairs for the summary line.
    int pos = 0;
    for (int l : labels)
        pos += l;
    std::printf("Fitted on %zu measured pairs (%d right):", samples.size(), pos);
    for (double v : w)
        std::printf(" %.3f", v);
    std::printf("\n");
}

// Draws both circles about the single placement centre; the pen widens with the picture, so 2000
// px wide gives 4 px and under 500 px gives 1 px.
void drawPlacement(QImage &img, const IrisPlacement &p, const QColor &colour)
{
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.0, img.width() / 500.0)));
    const QPointF c(p.centre.x, p.centre.y);
    painter.drawEllipse(c, p.pupilRadius, p.pupilRadius);
    painter.drawEllipse(c, p.irisRadius, p.irisRadius);
}

// The truth is drawn as thinner dotted yellow circles, each about its own centre.
void drawTruth(QImage &img, const Truth &t)
{
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::yellow, std::max(1.0, img.width() / 700.0), Qt::DotLine));
    painter.drawEllipse(t.pupil, t.pupilRadius, t.pupilRadius);
    painter.drawEllipse(t.iris, t.irisRadius, t.irisRadius);
}

// Runs the placement on one photograph, counts it and reports it when it went wrong.
IrisDetector::Outcome judge(const QImage &photo, const Truth &truth, Tally &tally, const Options &opt,
                            const QString &name, bool verbose)
{
    // One matrix serves both the detector and, below, the locator.
    const cv::Mat m = IrisDetector::matrixFor(photo);
    const IrisDetector::Outcome o = IrisDetector::place(m);
    // A picture called not an eye never counts as a hit, even if its placement would match.
    const bool hit = !o.notAnEye && truth.isHit(o.placement);
    tally.add(o, hit);
    if (featureFile || fitting) {
        // The evidence of every pair measured, with whether it was right: what the confidence
        // is fitted on.
        const IrisLocator locator(m);
        // Every candidate the locator returns is judged, not only the chosen one, so the fit also
        // sees wrong pairs.
        for (const IrisLocator::Candidate &k : locator.locate(12, 2.0)) {
            const PlacementEvidence &e = k.evidence;
            IrisPlacement p;
            p.centre = cv::Point2f(float(k.circles.pupilCentre.x), float(k.circles.pupilCentre.y));
            // Radii are rounded to whole pixels before the hit test, as the placement holds them.
            p.pupilRadius = int(std::lround(k.circles.pupilRadius));
            p.irisRadius = int(std::lround(k.circles.irisRadius));
            const bool right = truth.isHit(p);
            // Only plausible pairs enter the fit, while the feature file receives every pair.
            if (fitting && PlacementConfidence::plausible(e)) {
                samples.push_back(featuresOf(e));
                labels.push_back(right ? 1 : 0);
            }
            // One line per pair: the label first, then the raw evidence (agreement too, though the
            // fit does not use it), then the photograph's name.
            if (featureFile)
                QTextStream(featureFile) << (right ? 1 : 0) << ' ' << e.pupilEdgeShare << ' ' << e.irisEdgeShare << ' '
                                         << e.pupilContrast << ' ' << e.irisContrast << ' ' << e.irisLift << ' '
                                         << e.ratio << ' ' << e.offset << ' ' << e.inFrame << ' ' << e.pupilHidden
                                         << ' ' << e.margin << ' ' << (e.agreement ? 1 : 0) << ' ' << name << '\n';
        }
    }
    // A withheld photograph counts as bad for reporting even when its placement would have hit; an
    // applied one is bad only when it missed.
    const bool bad = o.applies() ? !hit : true;
    // Printed when verbose, for every wrong applied chart, and for withheld ones only when a
    // misses folder was given.
    if (verbose || (bad && (o.applies() || !opt.misses.isEmpty()))) {
        // hit/WRONG mark applied placements, held/miss withheld ones, held meaning the withheld
        // placement would have hit.
        std::printf("    %s %-44s %dx%d truth c=(%.1f,%.1f) p=%.1f i=%.1f  got %s c=(%.1f,%.1f) p=%d i=%d conf %.2f%s\n",
                    o.applies() ? (hit ? "hit " : "WRONG") : (hit ? "held" : "miss"), qPrintable(name), photo.width(),
                    photo.height(), truth.pupil.x(), truth.pupil.y(), truth.pupilRadius, truth.irisRadius,
                    o.method == IrisDetector::LimbusFirst ? "limbus"
                    : o.method == IrisDetector::Classic   ? "classic"
                    : o.method == IrisDetector::Fallback  ? "fallback"
                                                          : "none",
                    o.placement.centre.x, o.placement.centre.y, o.placement.pupilRadius, o.placement.irisRadius,
                    o.confidence, o.notAnEye ? " not an eye" : "");
        const PlacementEvidence &e = o.evidence;
        std::printf("          evidence: pupil edge %.2f contrast %.0f hidden %.2f lift %.0f | iris edge %.2f contrast %.0f | ratio %.2f "
                    "offset %.2f frame %.2f margin %.2f%s\n",
                    e.pupilEdgeShare, e.pupilContrast, e.pupilHidden, e.irisLift, e.irisEdgeShare, e.irisContrast, e.ratio, e.offset,
                    e.inFrame, e.margin, e.agreement ? " agreed" : "");
    }
    if (bad && !opt.misses.isEmpty()) {
        // Converted so the coloured circles can be drawn whatever the photograph's format.
        QImage shot = photo.convertToFormat(QImage::Format_RGB32);
        drawTruth(shot, truth);
        // Red for a wrong applied chart, cyan for a withheld one; a picture called not an eye
        // shows only the truth.
        if (!o.notAnEye)
            drawPlacement(shot, o.placement, o.applies() ? Qt::red : Qt::cyan);
        QString file = name;
        // Keeps the name a single file inside the misses folder.
        file.replace(QLatin1Char('/'), QLatin1Char('_'));
        shot.save(opt.misses + QLatin1Char('/') + file + QStringLiteral(".png"));
    }
    return o;
}

// A real photograph from truth.csv with its full path; kind decides its tally group.
struct RealPhoto
{
    QString file;
    QString kind; // "colour" or "grey"
    Truth truth;
};

// A missing or unreadable truth.csv gives an empty list, so the extra_grey folder is optional.
std::vector<RealPhoto> readTruth(const QString &dir)
{
    std::vector<RealPhoto> out;
    QFile f(dir + QStringLiteral("/truth.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    // Skips the header row.
    in.readLine();
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char(','));
        // Rows with fewer than ten fields are skipped. Used columns: 0 file, 3–4 pupil centre, 5
        // pupil radius, 6–7 iris centre, 8 iris radius, 9 kind.
        if (c.size() < 10)
            continue;
        RealPhoto p;
        p.file = dir + QLatin1Char('/') + c[0];
        // Any kind ending in "colour" is colour; everything else is grey.
        p.kind = c[9].endsWith(QStringLiteral("colour")) ? QStringLiteral("colour") : QStringLiteral("grey");
        p.truth.pupil = QPointF(c[3].toDouble(), c[4].toDouble());
        p.truth.pupilRadius = c[5].toDouble();
        p.truth.iris = QPointF(c[6].toDouble(), c[7].toDouble());
        p.truth.irisRadius = c[8].toDouble();
        out.push_back(p);
    }
    return out;
}

// One variation of a real photograph, as another camera, another exposure or another framing
// would give it, with its truth moved along. Kept in memory only.
QImage vary(const QImage &photo, const Truth &truth, QRandomGenerator &rng, Truth &moved, QString &what)
{
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
    // RGB32, so each scan line below can be read and written as QRgb.
    QImage img = photo.convertToFormat(QImage::Format_RGB32);
    moved = truth;
    QStringList parts;
    // Framing: a crop that keeps the whole iris, shifted at random.
    if (rng.bounded(2)) {
        const double R = truth.irisRadius;
        // The crop reaches 1.1 to 2.5 iris radii sideways and 1.1 to 2.0 vertically, clamped to
        // the picture; iris x 500 with radius 200 and factor 1.5 gives left 200.
        const double left = std::max(0.0, truth.iris.x() - R * uniform(1.1, 2.5));
        const double top = std::max(0.0, truth.iris.y() - R * uniform(1.1, 2.0));
        const double right = std::min(double(img.width()), truth.iris.x() + R * uniform(1.1, 2.5));
        const double bottom = std::min(double(img.height()), truth.iris.y() + R * uniform(1.1, 2.0));
        const QRect crop(int(left), int(top), int(right - left), int(bottom - top));
        // Too small a crop is dropped and the truth stays unmoved.
        if (crop.width() >= 96 && crop.height() >= 96) {
            img = img.copy(crop);
            // Truth follows the crop's top-left offset.
            moved.pupil -= crop.topLeft();
            moved.iris -= crop.topLeft();
            parts << QStringLiteral("crop");
        }
    }
    if (rng.bounded(2)) {
        img = img.mirrored(true, false);
        // Mirroring maps x to width − 1 − x; in an 800-wide picture, 100 becomes 699.
        moved.pupil.setX(img.width() - 1 - moved.pupil.x());
        moved.iris.setX(img.width() - 1 - moved.iris.x());
        parts << QStringLiteral("flip");
    }
    {
        const double k = uniform(0.6, 1.8);
        // Scale 0.6 to 1.8 with at least 64 px a side; kx and ky come from the rounded size, so
        // they can differ slightly.
        const QSize size(std::max(64, int(img.width() * k)), std::max(64, int(img.height() * k)));
        const double kx = double(size.width()) / img.width(), ky = double(size.height()) / img.height();
        img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scales about pixel centres: with k = 2, pixel 0 maps to 0.5.
        auto scale = [&](QPointF p) { return QPointF((p.x() + 0.5) * kx - 0.5, (p.y() + 0.5) * ky - 0.5); };
        moved.pupil = scale(moved.pupil);
        moved.iris = scale(moved.iris);
        moved.pupilRadius *= kx;
        // Both radii follow the horizontal factor.
        moved.irisRadius *= kx;
        parts << QStringLiteral("scale %1").arg(k, 0, 'f', 2);
    }
    // A grey picture keeps equal channels: no colour balance, one noise value, and red copied to
    // all three.
    const bool grey = img.allGray();
    const double gain = uniform(0.65, 1.4);
    double balance[3] = {1, 1, 1};
    if (!grey)
        for (double &b : balance)
            b = uniform(0.85, 1.15);
    // Noise on half the variations, amplitude 2 to 8.
    const double noise = rng.bounded(2) ? uniform(2, 8) : 0;
    parts << QStringLiteral("gain %1").arg(gain, 0, 'f', 2);
    if (noise > 0)
        parts << QStringLiteral("noise %1").arg(noise, 0, 'f', 1);
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // n is uniform in [−noise, noise).
            const double n = noise > 0 ? rng.bounded(2.0 * noise) - noise : 0;
            const int r = std::clamp(int(qRed(line[x]) * gain * balance[0] + n), 0, 255);
            const int g = std::clamp(int(qGreen(line[x]) * gain * balance[1] + (grey ? 0 : n)), 0, 255);
            const int b = std::clamp(int(qBlue(line[x]) * gain * balance[2] + (grey ? 0 : n)), 0, 255);
            line[x] = grey ? qRgb(r, r, r) : qRgb(r, g, b);
        }
    }
    // JPEG quality from 35 to 89.
    const int quality = 35 + int(rng.bounded(55));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Encoding and decoding in memory puts JPEG artefacts into the variation.
    img.save(&buffer, "JPG", quality);
    img.loadFromData(jpeg, "JPG");
    parts << QStringLiteral("jpeg %1").arg(quality);
    what = parts.join(QLatin1Char(' '));
    return img;
}

void realSet(const Options &opt, bool augmented)
{
    // The extra_grey subfolder's photographs join the main list.
    std::vector<RealPhoto> photos = readTruth(opt.eyes);
    for (const RealPhoto &p : readTruth(opt.eyes + QStringLiteral("/extra_grey")))
        photos.push_back(p);
    std::map<QString, Tally> tallies;
    std::vector<double> decodeMs, autoMs;
    // A fixed seed, so the same variations come out each run.
    QRandomGenerator rng(20240611);
    for (const RealPhoto &p : photos) {
        QElapsedTimer t;
        t.start();
        // Decoding is timed on its own for comparison with placement.
        const QImage photo(p.file);
        decodeMs.push_back(Bench::elapsedMs(t));
        if (photo.isNull())
            continue;
        const QString name = QFileInfo(p.file).fileName();
        // Photographs under extra_grey form their own group; the rest group by kind.
        const QString group = p.file.contains(QStringLiteral("extra_grey")) ? QStringLiteral("extra grey") : p.kind;
        if (!augmented) {
            // The matrix is built outside the timing; judge places once more to count the result,
            // and only this first run is timed.
            const cv::Mat m = IrisDetector::matrixFor(photo);
            t.restart();
            IrisDetector::place(m);
            autoMs.push_back(Bench::elapsedMs(t));
            judge(photo, p.truth, tallies[group], opt, name, true);
            continue;
        }
        // opt.augment variations per photograph, all counted in the original's group.
        for (int i = 0; i < opt.augment; ++i) {
            Truth moved;
            QString what;
            const QImage varied = vary(photo, p.truth, rng, moved, what);
            judge(varied, moved, tallies[group], opt, QStringLiteral("%1 [%2]").arg(name, what), false);
        }
    }
    std::printf("%s\n", augmented ? "Real photographs, varied (scale, crop, flip, exposure, colour balance, noise, JPEG):"
                                  : "Real photographs:");
    Tally all;
    // std::map keeps the groups in name order.
    for (const auto &[group, t] : tallies) {
        t.print(qPrintable(group));
        all.photographs += t.photographs, all.hits += t.hits, all.wrong += t.wrong, all.withheld += t.withheld;
        all.notAnEye += t.notAnEye;
    }
    all.print("all");
    // Times are reported only for the unvaried pass, the only one that records placement times.
    if (!augmented && !decodeMs.empty())
        std::printf("  time per eye: median %.2f ms, decoding a photograph median %.2f ms\n", Bench::median(autoMs),
                    Bench::median(decodeMs));
}

// Rendered scenes with known circles, either the long-standing mix or whole-eye colour
// photographs.
void syntheticScenes(const Options &opt, bool whole)
{
    Tally typical, hard;
    const int count = whole ? opt.whole : opt.synthetic;
    for (int i = 0; i < count; ++i) {
        // Seeds start at 1, so the same scenes come out each run.
        const quint32 seed = 1 + quint32(i);
        // In the mix every third scene (i = 2, 5, 8, …) is hard; whole-eye scenes all count as
        // typical.
        const bool isHard = !whole && i % 3 == 2;
        IrisScene scene = whole ? IrisScene::wholeEye(seed) : IrisScene::random(seed, isHard);
        const QImage photo = scene.renderer.render();
        Truth t;
        t.pupil = scene.pupilCentre;
        t.pupilRadius = scene.pupilRadius;
        t.iris = scene.irisCentre;
        t.irisRadius = scene.irisRadius;
        judge(photo, t, isHard ? hard : typical, opt,
              QStringLiteral("%1 seed %2 [%3]").arg(whole ? "whole" : isHard ? "hard" : "typical").arg(seed).arg(scene.description),
              false);
        // Flushed so progress shows during long runs.
        std::fflush(stdout);
    }
    if (whole) {
        std::printf("Rendered colour photographs of the whole eye:\n");
        typical.print("whole eye");
        return;
    }
    std::printf("Rendered scenes (long-standing mix):\n");
    typical.print("typical");
    hard.print("hard");
    Tally all = typical;
    all.photographs += hard.photographs, all.hits += hard.hits, all.wrong += hard.wrong, all.withheld += hard.withheld;
    all.print("all");
}

// Pictures without an eye: nothing may be applied, and most should be called no eye at all.
void noEyes(const Options &opt)
{
    // Each of the three sizes gives ten pictures (three blanks, a wall, four textures, dots, a
    // coin), and three faces follow: 33 in all.
    std::vector<std::pair<QString, QImage>> pictures;
    QRandomGenerator rng(7);
    for (QSize size : {QSize(640, 480), QSize(1600, 1200), QSize(400, 300)}) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(qRgb(128, 128, 128));
        pictures.emplace_back(QStringLiteral("grey blank"), blank);
        blank.fill(Qt::white);
        pictures.emplace_back(QStringLiteral("white blank"), blank);
        blank.fill(Qt::black);
        pictures.emplace_back(QStringLiteral("black blank"), blank);
        // A wall: soft light fall-off, plaster grain, a joint.
        QImage wall(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Brightness falls from about 180 to 120 left to right, with up to 11 of grain,
                // and drops 50 within 3 rows of a third of the height, the joint.
                const int v = int(180 - 60.0 * x / size.width() + rng.bounded(12)) - (std::abs(y - size.height() / 3) < 3 ? 50 : 0);
                // Blue is at least 45 and red at most 191, so the channels stay within 0 to 255.
                wall.setPixel(x, y, qRgb(v, v - 10, v - 25));
            }
        pictures.emplace_back(QStringLiteral("wall"), wall);
        // Random texture: blotches of every grey and colour at several scales.
        for (int k = 0; k < 4; ++k) {
            // The random grid is a quarter, eighth, sixteenth and thirty-second of the picture
            // (plus 2); 640 × 480 at k = 0 gives 162 × 122. Cubic upscaling turns it into
            // blotches.
            cv::Mat noise(size.height() / (4 << k) + 2, size.width() / (4 << k) + 2, CV_8UC3);
            cv::randu(noise, 0, 255);
            cv::Mat big;
            cv::resize(noise, big, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_CUBIC);
            // The QImage wraps the matrix's memory; the conversion makes a copy before the matrix
            // goes out of scope.
            QImage tex(big.data, big.cols, big.rows, int(big.step), QImage::Format_BGR888);
            pictures.emplace_back(QStringLiteral("texture %1").arg(k), tex.convertToFormat(QImage::Format_RGB32));
        }
        // Round things that are no eye: a coin on a table, dots.
        QImage dots(size, QImage::Format_RGB32);
        dots.fill(qRgb(200, 190, 170));
        {
            QPainter p(&dots);
            p.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 30; ++i) {
                // Radii from 5 to 4 + height/12.
                const int r = 5 + int(rng.bounded(size.height() / 12));
                p.setBrush(QColor(int(rng.bounded(120)), int(rng.bounded(120)), int(rng.bounded(120))));
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(rng.bounded(size.width()), rng.bounded(size.height())), r, r);
            }
        }
        pictures.emplace_back(QStringLiteral("dots"), dots);
        QImage coin(size, QImage::Format_RGB32);
        coin.fill(qRgb(150, 110, 70));
        {
            QPainter p(&coin);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(190, 170, 90));
            p.setPen(QPen(QColor(90, 80, 40), 3));
            p.drawEllipse(QPointF(size.width() * 0.5, size.height() * 0.5), size.height() * 0.25, size.height() * 0.25);
        }
        pictures.emplace_back(QStringLiteral("coin"), coin);
    }
    // A face seen from afar: two small eyes in a large picture.
    for (int k = 0; k < 3; ++k) {
        // Seeds 900 and up, apart from the other scenes.
        IrisScene a = IrisScene::wholeEye(900 + quint32(k));
        const QImage eye = a.renderer.render().scaledToWidth(260, Qt::SmoothTransformation);
        QImage face(1600, 1200, QImage::Format_RGB32);
        face.fill(qRgb(205, 160, 135));
        QPainter p(&face);
        p.drawImage(QPoint(420, 420), eye);
        p.drawImage(QPoint(920, 420), eye.mirrored(true, false));
        p.setBrush(QColor(120, 60, 60));
        p.drawEllipse(QPointF(800, 900), 160, 45);
        // Painting ends before the picture is copied into the list.
        p.end();
        pictures.emplace_back(QStringLiteral("face %1").arg(k), face);
    }
    Tally tally;
    for (const auto &[name, picture] : pictures) {
        const IrisDetector::Outcome o = IrisDetector::place(IrisDetector::matrixFor(picture));
        // Passed as never a hit, so every applied chart counts as wrong: tally.wrong is the number
        // applied.
        tally.add(o, false);
        // Lists pictures that got a chart or were not called not an eye.
        if (o.applies() || !o.notAnEye)
            std::printf("    %s %-20s %dx%d conf %.2f c=(%.0f,%.0f) p=%d i=%d\n", o.applies() ? "APPLIED" : "unsure ",
                        qPrintable(name), picture.width(), picture.height(), o.confidence, o.placement.centre.x,
                        o.placement.centre.y, o.placement.pupilRadius, o.placement.irisRadius);
    }
    std::printf("Pictures without an eye:\n");
    std::printf("  %d pictures: applied %d, called not an eye %d\n", tally.photographs, tally.wrong, tally.notAnEye);
    Q_UNUSED(opt);
}

// Auto as the button runs it (both eyes, photographs already loaded) against decoding both
// photographs from JPEG, at the sizes practitioners' cameras and research sets give.
void speed()
{
    // Both photographs are encoded once per size; each run decodes both and places both.
    std::printf("Speed (medians of 15 runs; Auto = both eyes):\n");
    for (QSize size : {QSize(320, 240), QSize(640, 480), QSize(2592, 1944), QSize(5000, 3750)}) {
        // Drawn at its own size and scaled: only the cost of the pixels matters here.
        QByteArray jpeg[2];
        for (int e = 0; e < 2; ++e) {
            // Two different eyes, seeds 50 and 51, the same at every size.
            QImage photo = IrisScene::wholeEye(50 + quint32(e)).renderer.render();
            photo = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QBuffer buffer(&jpeg[e]);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPG", 92);
        }
        std::vector<double> decode, autoBoth, perEye;
        double confidence[2] = {};
        for (int run = 0; run < 15; ++run) {
            QElapsedTimer t;
            t.start();
            QImage a, b;
            a.loadFromData(jpeg[0], "JPG");
            b.loadFromData(jpeg[1], "JPG");
            decode.push_back(Bench::elapsedMs(t));
            // Matrices are built outside the timed span.
            const cv::Mat ma = IrisDetector::matrixFor(a), mb = IrisDetector::matrixFor(b);
            t.restart();
            confidence[0] = IrisDetector::place(ma).confidence;
            // The same timer continues, so perEye holds the first eye alone and autoBoth both
            // eyes.
            perEye.push_back(Bench::elapsedMs(t));
            confidence[1] = IrisDetector::place(mb).confidence;
            autoBoth.push_back(Bench::elapsedMs(t));
        }
        // The fastest run too: on a shared machine it is the one least disturbed by others.
        const double fastestDecode = *std::min_element(decode.begin(), decode.end());
        const double fastestAuto = *std::min_element(autoBoth.begin(), autoBoth.end());
        std::printf("  %4d x %4d: decoding both %7.2f ms, Auto both %7.2f ms (%.2f ms per eye), ratio %.2f; fastest runs "
                    "%.2f / %.2f ms, ratio %.2f (confidence %.2f, %.2f)\n",
                    size.width(), size.height(), Bench::median(decode), Bench::median(autoBoth), Bench::median(perEye),
                    Bench::median(autoBoth) / Bench::median(decode), fastestDecode, fastestAuto,
                    fastestAuto / fastestDecode, confidence[0], confidence[1]);
        std::fflush(stdout);
    }
}

} // namespace

// The sections run in a fixed order, each when --only is empty or names it; file mode returns at
// once and fit runs last.
int main(int argc, char **argv)
{
    // Painting only into images: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options opt;
    // OCULORA_EYES if set, otherwise the shared folder beside the source tree; --eyes overrides
    // both.
    opt.eyes = qEnvironmentVariable("OCULORA_EYES", QStringLiteral(OCULORA_SOURCE_DIR "/../shared/eyes"));
    const QStringList args = app.arguments();
    // Arguments are read in key–value pairs: unknown keys are ignored, an unpaired last argument
    // is dropped, and a non-numeric count reads as 0.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &k = args[i], &v = args[i + 1];
        if (k == QLatin1String("--eyes"))
            opt.eyes = v;
        else if (k == QLatin1String("--augment"))
            opt.augment = v.toInt();
        else if (k == QLatin1String("--synthetic"))
            opt.synthetic = v.toInt();
        else if (k == QLatin1String("--whole"))
            opt.whole = v.toInt();
        else if (k == QLatin1String("--misses"))
            opt.misses = v;
        else if (k == QLatin1String("--only"))
            opt.only = v;
        else if (k == QLatin1String("--features"))
            opt.features = v;
        else if (k == QLatin1String("--fit"))
            fitting = v == QLatin1String("yes");
    }
    if (!opt.misses.isEmpty())
        QDir().mkpath(opt.misses);
    // The QFile lives until main returns, so judge can write through featureFile throughout.
    QFile features(opt.features);
    if (!opt.features.isEmpty() && features.open(QIODevice::WriteOnly | QIODevice::Text))
        featureFile = &features;
    auto wanted = [&](const char *part) { return opt.only.isEmpty() || opt.only == QLatin1String(part); };

    // In file mode, --eyes holds the photograph's path rather than a folder.
    if (opt.only == QLatin1String("file")) {
        // One photograph, for looking into a case: --only file --eyes PATH
        const cv::Mat m = IrisDetector::matrixFor(QImage(opt.eyes));
        const IrisDetector::Outcome o = IrisDetector::place(m);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 20; ++i)
            IrisDetector::place(m);
        const double each = Bench::elapsedMs(t) / 20;
        t.restart();
        for (int i = 0; i < 20; ++i)
            IrisLocator(m).locate();
        std::printf("%.2f ms per placement, locator alone %.2f ms\n", each, Bench::elapsedMs(t) / 20);
        std::printf("c=(%.1f,%.1f) p=%d i=%d conf %.2f method %d\n", o.placement.centre.x, o.placement.centre.y,
                    o.placement.pupilRadius, o.placement.irisRadius, o.confidence, int(o.method));
        return 0;
    }
    // Real photographs need truth.csv; without it only the rendered sections run.
    const bool haveEyes = QFileInfo::exists(opt.eyes + QStringLiteral("/truth.csv"));
    if (!haveEyes && (wanted("real") || wanted("augment")))
        std::printf("Real photographs: skipped, %s/truth.csv not found (set OCULORA_EYES or --eyes)\n",
                    qPrintable(opt.eyes));
    if (haveEyes && wanted("real"))
        realSet(opt, false);
    if (haveEyes && wanted("augment"))
        realSet(opt, true);
    if (wanted("synthetic"))
        syntheticScenes(opt, false);
    if (wanted("whole"))
        syntheticScenes(opt, true);
    if (wanted("noeye"))
        noEyes(opt);
    if (wanted("speed"))
        speed();
    // Only --only repeat runs this; wanted leaves every other section off then.
    if (opt.only == QLatin1String("repeat")) {
        // Many placements of one small photograph, for a profiler.
        const QImage photo = IrisScene::wholeEye(50).renderer.render().scaled(QSize(320, 240), Qt::IgnoreAspectRatio,
                                                                                Qt::SmoothTransformation);
        const cv::Mat m = IrisDetector::matrixFor(photo);
        for (int i = 0; i < 500; ++i)
            IrisDetector::place(m);
    }
    // Prints weights only when --fit gathered pairs in the sections that ran.
    fit();
    return 0;
}
