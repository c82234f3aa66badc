#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include "irisrenderer.h"

// One synthetic iris photograph drawn at random, with the truth a placement is judged against.
// Typical scenes look like a practitioner's ordinary photographs (pupil grey 30 to 80, iris
// well framed, mild vignette); hard scenes add one to three of the conditions that defeat a
// simple detector: a black or glare-greyed pupil, no dark region but the pupil, black corners,
// lids and lashes over the iris, crowded crypts and spots, a small, large or off-centre iris,
// a strongly off-centre pupil, blur, noise, dim or bright exposure. The same seed gives the
// same scene.
struct IrisScene
{
    QSize frame;
    QPointF pupilCentre;
    QPointF irisCentre;
    double pupilRadius = 0;
    double irisRadius = 0;
    bool hard = false;
    QString description; // the hard conditions, for reports
    IrisRenderer renderer;

    static IrisScene random(quint32 seed, bool hard);

    // A colour photograph of the whole eye as an ordinary camera with a flash or a ring light
    // takes it: lids and skin round the eye, the iris only 27 to 51 % of the width, and what
    // makes such photographs hard: brown irises whose pupil the flash greys until it is barely
    // darker (or even lighter) than the iris, a flash spot and haze in the pupil, lashes and lid
    // margins darker than the pupil, the upper lid's shadow on the iris, a ring light's ring.
    static IrisScene wholeEye(quint32 seed);

    // Whether a placement (centre, pupil and iris radius, full-size pixels) counts as a hit: the
    // centre and pupil radius within 5 % of the true iris radius, the iris radius within 5 % of
    // it plus the pupil's offset from the iris centre.
    bool isHit(QPointF centre, double pupil, double iris) const;
};
