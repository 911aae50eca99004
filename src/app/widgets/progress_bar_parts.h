#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// The two parts of a progress bar: a done part while progress > 0, of weight
// truncate(progress x 100) + 1, and a part left while progress < 1, of weight
// truncate((1 - progress) x 100) + 1. A weight of 0 means the part is absent.
class ProgressBarParts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(int doneWeight READ doneWeight NOTIFY changed)
    Q_PROPERTY(int leftWeight READ leftWeight NOTIFY changed)
    Q_PROPERTY(int totalWeight READ totalWeight NOTIFY changed)

public:
    using QObject::QObject;

    static int doneWeightOf(double progress);
    static int leftWeightOf(double progress);

    double progress() const { return progress_; }
    void setProgress(double progress);
    int doneWeight() const { return doneWeightOf(progress_); }
    int leftWeight() const { return leftWeightOf(progress_); }
    int totalWeight() const { return doneWeight() + leftWeight(); }

Q_SIGNALS:
    void changed();

private:
    double progress_ = 0;
};

}  // namespace vorrald
