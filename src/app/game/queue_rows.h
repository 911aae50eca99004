#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// How the piece queue lays out its items: in rows of reading order, wrapping where the bar ends,
// but never more than a few rows (two on a desktop, one on a phone), beyond which the rows grow
// longer than the bar and it scrolls sideways, following the acting piece during a turn.

// The columns of the queue's grid: as many as fit the bar while `count` items take no more than
// `maxRows` rows, else enough that they do.
int queueColumns(int count, int fitting, int maxRows);

// Where a view of `viewWidth` over content of `contentWidth` scrolls to show the item at `itemX`
// of `itemWidth`, from `contentX`: nowhere when the item is in view, else just far enough.
double scrollToShow(double itemX, double itemWidth, double contentX, double viewWidth, double contentWidth);

class QueueRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE int columns(int count, int fitting, int maxRows) const { return queueColumns(count, fitting, maxRows); }
    Q_INVOKABLE double scrollToShow(double itemX, double itemWidth, double contentX, double viewWidth,
                                    double contentWidth) const {
        return vorrald::scrollToShow(itemX, itemWidth, contentX, viewWidth, contentWidth);
    }
};

}  // namespace vorrald
