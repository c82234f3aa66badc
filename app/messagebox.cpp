#include "messagebox.h"

#include <QMessageBox>

namespace MessageBox {

bool askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    question.setTextFormat(Qt::PlainText);
    return question.exec() == QMessageBox::Yes;
}

QString withValue(const QString &lead, const QString &value, const QString &tail)
{
    // replace() rather than arg(): a value holding "%1" or "%L2" must come through unchanged.
    if (lead.contains(QLatin1String("%1")))
        return QString(lead).replace(QLatin1String("%1"), value);
    return lead + value + tail;
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace MessageBox
