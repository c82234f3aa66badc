#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class MainWindow;
class QListWidgetItem;
struct symptomTableStruct;

namespace Ui {
class IrisSample;
}

// Reference photographs of typical iris signs from the knowledge base beside the current
// client's photograph: choose a table (healthy iris, six signs, twelve symptoms), an entry, step
// through its pictures, and switch the client picture between the eyes.
class IrisSample : public QWidget
{
    Q_OBJECT
public:
    explicit IrisSample(MainWindow *parent);
    ~IrisSample() override;

    void ResetAll();
    void init();
    void initSymptom();
    void drawClientIris();
    void drawSampleIris();

    Ui::IrisSample *ui;
    MainWindow *window;
    QImage clientImage;
    QString clientIrisPath;
    QImage sampleImage;
    QString samplePath;
    QStringList pictures;
    int pictureIndex = 0;
    int sampleType = 1;
    int entryIndex = 0;
    QString resourcePrefix;

public slots:
    void on_PreviousSample_clicked();
    void on_NextSample_clicked();
    void on_SampleTypeCombo_currentIndexChanged(int index);
    void on_IrisRight_clicked();
    void on_IrisLeft_clicked();
    void on_SamplelistWidget_itemClicked(QListWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const symptomTableStruct *currentTable() const;
    void showEntry(const symptomTableStruct &table, int index);
    void showPicture(int index);
    void showClientEye(const QString &path);
};
