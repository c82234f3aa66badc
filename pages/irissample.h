#pragma once

#include <QString>
#include <QWidget>

class MainWindow;

// Shows the reference samples of the knowledge base beside the client's photographs.
class IrisSample : public QWidget
{
    Q_OBJECT
public:
    explicit IrisSample(MainWindow *parent);
    ~IrisSample() override;

    void init();
    void initSymptom();
    void ResetAll();

    MainWindow *mainWindow;
};
