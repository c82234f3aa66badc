#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class MainWindow;
class QIcon;
class QListWidgetItem;

namespace Ui {
class IrisCompare;
}

// Two photographs of the same eye side by side: on the left the one chosen on the iris page, on
// the right any photograph of that eye picked from the strip, to see how the iris has changed.
class IrisCompare : public QWidget
{
    Q_OBJECT
public:
    explicit IrisCompare(MainWindow *parent);
    ~IrisCompare() override;

    void SetAll(int clientId);
    void PopulateRightIris();
    void PopulateLeftIris();
    void LoadCompareView();
    void LoadCompareForView();

    int clientId = -1;
    QString irisFolder;
    QString rightReferencePath;
    QString leftReferencePath;
    QString referencePath;
    QString comparedPath;
    QString rightComparedPath;
    QString leftComparedPath;
    Ui::IrisCompare *ui;
    MainWindow *mainWindow;
    QImage referenceImage;
    QImage comparedImage;
    bool showingRight = true;

public slots:
    void on_CompareRightIris_clicked();
    void on_CompareLeftIris_clicked();
    void on_IrisComparelistWidget_itemClicked(QListWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void populate(bool rightEye);
    void switchEye(bool rightEye);
    void thumbnailReady(const QString &path, const QIcon &icon);
};
