#pragma once

#include <QImage>
#include <QString>

// The reference pictures, drawings of typical signs and not photographs of clients: one recipe
// per reference entry, varied by the picture's index so that the pictures of an entry show the
// same sign in different eyes. Returns a null image for
// an unknown recipe.
QImage renderSample(const QString &recipe, int variant);

// Every recipe name renderSample knows, so that the picture list can be checked.
QStringList sampleRecipes();
