/*
 * Builds each box as a local QMessageBox run modally through exec(), and wraps it in Yes/No,
 * warning and information shortcuts; withValue puts a typed value into a translated lead-in.
 */
#include "messagebox.h"

namespace MessageBox {

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons, Qt::TextFormat format,
                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(format);
    // NoButton leaves the choice of default button to QMessageBox itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec() returns the pressed standard button as an int.
    return QMessageBox::StandardButton(box.exec());
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, Qt::PlainText,
                defaultButton)
           == QMessageBox::Yes;
}

// Every "%1" in the lead takes the value, and the tail is then dropped: the lead "Delete %1?" with
// the value "X%1" gives "Delete X%1?". Without "%1", the result is lead + value + tail.
QString withValue(const QString &lead, const QString &value, const QString &tail)
{
    // replace() rather than arg(): a value holding "%1" or "%L2" must come through unchanged.
    if (lead.contains(QLatin1String("%1")))
        return QString(lead).replace(QLatin1String("%1"), value);
    return lead + value + tail;
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void inform(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

} // namespace MessageBox
