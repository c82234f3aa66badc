#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QMetaType>
#include <QObject>
#include <QQueue>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "mainwindow.h"

// The widget of that object name below `root` (the first one Qt finds); the test stops when there is none.
template<typename T = QWidget>
T *findWidget(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget named %s", name);
    return found;
}

// Writes a picture of one colour to `path` (format from the suffix unless given); the test stops
// when it cannot be written.
void writePicture(const QString &path, const QColor &colour, const QSize &size = QSize(64, 48),
                  const char *format = nullptr);

// Files in a photograph's place that cannot be shown.
enum class BrokenPicture {
    Empty,       // zero bytes
    Truncated,   // a JPEG cut off after its first part
    NotAPicture, // text under a picture's name
    HugeHeader,  // a small JPEG whose header claims 40 000 × 40 000 pixels
};
Q_DECLARE_METATYPE(BrokenPicture)
void writeBrokenPicture(const QString &path, BrokenPicture kind);

// Fails the running test function when a form's object no longer matches a slot connected by
// name; MainWindowTestCase does this for every test, since the window builds every form.
void failOnUnmatchedSlots();

// Logs in through the top bar as a person would: login typed into the user box, password, Login.
bool logIn(MainWindow &window, const QString &login, const QString &password = QStringLiteral("482604"));

// A fresh home folder for one test case: the documents location, and so the data root, are new.
// The program's settings file lives beside the test executable and is removed as well.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    QString home() const { return dir.path(); }
    QString documents() const;
    QString dataRoot() const;

    // Writes "/language.ini" beside the executable.
    static void setSetting(const QString &key, const QVariant &value);
    static QString setting(const QString &key);
    static void removeSettings();

private:
    QTemporaryDir dir;
    QByteArray previousHome;
};

// Answers the modal dialogs a page opens (message boxes, file dialogs) and records what they
// showed, so a test never hangs on a dialog and can check exact titles and texts.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Shown
    {
        QString kind; // "message" or "file"
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat textFormat = Qt::AutoText;
        QString proposedFile; // file dialogs: the name offered before the answer, without folder
        bool hasParent = false;
    };

    ModalAnswerer();
    ~ModalAnswerer() override;

    // Queue the answer to the next message box; without one, the box's default/escape button is used.
    void answer(QMessageBox::StandardButton button);
    // Queue the file the next file dialog returns; an empty path cancels it.
    void answerFile(const QString &path);

    QList<Shown> shown;
    const Shown &last() const { return shown.constLast(); }
    void clear() { shown.clear(); }

private:
    void poll();

    QTimer timer;
    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<QString> files;
};

// A test case run against a whole main window: each test function gets a fresh home, a dialog
// answerer and a new window built on them.
class MainWindowTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> window;

    template<typename T = QWidget>
    T *w(const char *name) const
    {
        return findWidget<T>(window.get(), name);
    }

    // The last dialog shown was a message box with exactly this title, text and icon.
    void checkMessage(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::Information);

    // A picture or a text file of that name in the test's home folder; returns its path.
    QString writePicture(const QString &name, const QColor &colour = Qt::red, const QSize &size = QSize(64, 48));
    QString writeText(const QString &name);

    // Logs in as the default practitioner (unless logged in), stores a client of that name (with
    // its iris folder unless told otherwise) and chooses it in the top bar; returns its id.
    int chooseNewClient(const QString &name, bool withIrisFolder = true);
    // A JPEG photograph of one colour in the chosen client's iris folder; returns its path.
    QString irisPhoto(const QString &name, const QColor &colour = Qt::darkCyan, const QSize &size = QSize(160, 120));

private slots:
    void init();
    void cleanup();
};
