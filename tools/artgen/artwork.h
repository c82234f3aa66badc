#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Every picture the program carries, drawn from code. Pictures are named by their path under the
// resource root ("logo/VelumoLogo.png"); the build asks for each by that name.
class Artwork
{
public:
    // The names this class can draw.
    static QStringList names();

    // The picture called `name`, or a null image for an unknown name.
    static QImage render(const QString &name);
};
