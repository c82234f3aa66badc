#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class MainWindow;
class QIcon;
class QLabel;
class QListWidget;
class QListWidgetItem;
class ThumbnailCache;

namespace Ui {
class IrisDialog;
}

// The current client's iris photographs: a column per eye with a large view, the file name and a
// strip of thumbnails. A click on a thumbnail makes that photograph the eye's current photograph
// for the whole program (the main window's paths and flags); a click on a large view asks the
// camera for a photograph of that eye.
class IrisDialog : public QWidget
{
    Q_OBJECT
public:
    explicit IrisDialog(MainWindow *parent);
    ~IrisDialog() override;

    void SetAll(int clientId);
    void ResetAll();
    void SwitchToRightImageCapture();
    void SelectLastRightIrisImage(QString path);
    void SelectLastLeftIrisImage(QString path);
    void PopulateRightIris();
    void PopulateLeftIris();
    void LoadRightIrisPic();
    void LoadLeftIrisPic();

    // The large-view tool tips: the translated text in a fixed large-type table.
    static QString largeToolTip(const QString &text);

    int clientId = -1;
    QString irisFolder;
    QImage rightImage;
    QImage leftImage;
    QString rightImagePath;
    QString leftImagePath;
    QImage rightPlaceholder;
    QImage leftPlaceholder;
    Ui::IrisDialog *ui;
    MainWindow *mainWindow;
    QListWidgetItem *currentRightItem = nullptr;
    QListWidgetItem *currentLeftItem = nullptr;

    // Thumbnails of the run, shared with the comparison page.
    ThumbnailCache *thumbnails;

public slots:
    void RightIrisViewMouse_Clicked();
    void LeftIrisViewMouse_Clicked();
    void on_RightIrisList_itemClicked(QListWidgetItem *item);
    void on_LeftIrisList_itemClicked(QListWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Eye;
    Eye right();
    Eye left();
    void populate(const Eye &eye);
    void loadPicture(const Eye &eye);
    void showPicture(const Eye &eye);
    void selectLast(const Eye &eye, const QString &path);
    void itemClicked(const Eye &eye, QListWidgetItem *item);
    // Makes `item` the eye's photograph: the file name, the main window's choice, the view.
    void choose(const Eye &eye, QListWidgetItem *item);
    void startCapture(bool rightEye);
    void thumbnailReady(const QString &path, const QIcon &icon);
};
