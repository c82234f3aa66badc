#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class MainWindow;

namespace Ui {
class ImportIris;
}

// Brings an iris photograph taken elsewhere into the current client's iris folder, as a right-eye
// or left-eye photograph named like a camera capture.
class ImportIris : public QWidget
{
    Q_OBJECT
public:
    explicit ImportIris(MainWindow *parent);
    ~ImportIris() override;

    void LoadSelectedIris();

    Ui::ImportIris *ui;
    MainWindow *mainWindow;
    QImage previewImage;
    QString sourcePath;

public slots:
    void on_SelectIrisImage_clicked();
    void on_ConfirmIrisImage_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
