#include "testsupport.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include "mainwindow.h"

bool logIn(MainWindow &window, const QString &login, const QString &password)
{
    findWidget<QComboBox>(&window, "UserCombo")->setEditText(login);
    findWidget<QLineEdit>(&window, "PasswordlineEdit")->setText(password);
    findWidget<QPushButton>(&window, "Login")->click();
    return window.loggedIn;
}

TestHome::TestHome() : previousHome(qgetenv("HOME"))
{
    qputenv("HOME", dir.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir(dir.path()).mkpath(QStringLiteral("Documents"));
    removeSettings();
}

TestHome::~TestHome()
{
    removeSettings();
    qputenv("HOME", previousHome);
}

QString TestHome::documents() const
{
    return dir.path() + QStringLiteral("/Documents");
}

QString TestHome::dataRoot() const
{
    return documents() + QStringLiteral("/OculoraIridologySuitQ");
}

void TestHome::setSetting(const QString &key, const QVariant &value)
{
    QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat);
    settings.setValue(key, value);
}

QString TestHome::setting(const QString &key)
{
    QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat);
    return settings.value(key).toString();
}

void TestHome::removeSettings()
{
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"));
}

ModalAnswerer::ModalAnswerer()
{
    // Widget file dialogs are what the test can drive; native ones would block.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(5);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::answer(QMessageBox::StandardButton button)
{
    buttons.enqueue(button);
}

void ModalAnswerer::answerFile(const QString &path)
{
    files.enqueue(path);
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        Shown s;
        s.kind = QStringLiteral("message");
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.buttons = box->standardButtons();
        s.textFormat = box->textFormat();
        shown.append(s);
        QAbstractButton *button = nullptr;
        if (!buttons.isEmpty())
            button = box->button(buttons.dequeue());
        if (!button)
            button = box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton *>(box->defaultButton());
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        if (button)
            button->click();
        else
            box->reject();
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        Shown s;
        s.kind = QStringLiteral("file");
        s.title = dialog->windowTitle();
        s.text = dialog->nameFilters().join(QStringLiteral(";;"));
        s.proposedFile = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        shown.append(s);
        const QString path = files.isEmpty() ? QString() : files.dequeue();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
        return;
    }
}

void MainWindowTestCase::init()
{
    home = std::make_unique<TestHome>();
    answerer = std::make_unique<ModalAnswerer>();
    window = std::make_unique<MainWindow>();
}

void MainWindowTestCase::cleanup()
{
    window.reset();
    answerer.reset();
    home.reset();
}
