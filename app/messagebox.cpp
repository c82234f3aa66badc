#include "messagebox.h"

#include <QMessageBox>

namespace MessageBox {

bool askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    question.setTextFormat(Qt::PlainText);
    return question.exec() == QMessageBox::Yes;
}

} // namespace MessageBox
