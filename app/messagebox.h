#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the program is made here, so that texts holding what someone typed (a
// name, a login, a path) are never taken for markup, and warnings always carry the warning icon.
namespace MessageBox {

// The one way a box is shown: modal, with `icon`, `buttons` and, unless told otherwise, plain
// text. Returns the button pressed. A box without a parent stands on its own, application-modal.
QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons, Qt::TextFormat format = Qt::PlainText,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Asks a Yes/No question whose text may hold what a person typed (a name, a login, a path): the
// text is shown as plain text, so markup in a name is never rendered. True on Yes.
bool askYesNo(QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A sentence made of a translated lead-in and a value someone typed (a name, a login, a path).
// The English source texts are lead-ins ("Do you want to delete client "), so English reads
// lead + value + tail as it always has; a translation that holds "%1" places the value itself and
// brings its own punctuation, which Chinese word order and full-width marks need.
QString withValue(const QString &lead, const QString &value, const QString &tail = QString());

// A warning or an information with one OK button whose text may hold paths or names: shown as
// plain text, so nothing in it is taken for markup.
void warn(QWidget *parent, const QString &title, const QString &text);
void inform(QWidget *parent, const QString &title, const QString &text);

} // namespace MessageBox
