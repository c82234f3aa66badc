#pragma once

#include <QString>

class QWidget;

namespace MessageBox {

// Asks a Yes/No question whose text may hold what a person typed (a name, a login, a path): the
// text is shown as plain text, so markup in a name is never rendered. True on Yes.
bool askYesNo(QWidget *parent, const QString &title, const QString &text);

// A warning or an information with one OK button whose text may hold paths or names: shown as
// plain text, so nothing in it is taken for markup.
void warn(QWidget *parent, const QString &title, const QString &text);
void inform(QWidget *parent, const QString &title, const QString &text);

} // namespace MessageBox
