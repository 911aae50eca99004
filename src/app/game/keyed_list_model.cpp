/*
 * Gives QML the role names and the lookups by role and by key, while the derived class supplies
 * the rows through rowCount(), data() and keyAt().
 */
#include "game/keyed_list_model.h"

#include "platform/qt_logger.h"

namespace vorrald {

KeyedListModel::KeyedListModel(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {
    // The key must come first: data() in KeyedRows reads column 0 as the key and column n as its
    // own role n - 1.
    roles_.prepend("key");
}

void KeyedListModel::warnOfSecondKey(const QString& key) {
    qCWarning(lcVorrald).noquote() << "a second row with the key" << key << "is left out";
}

QVariant KeyedListModel::value(int index, const QByteArray& role) const {
    const qsizetype column = roles_.indexOf(role);
    if (index < 0 || index >= count() || column < 0) return {};
    return data(this->index(index), Qt::UserRole + int(column));
}

int KeyedListModel::indexOf(const QString& key) const {
    for (int i = 0; i < count(); ++i)
        if (keyAt(i) == key) return i;
    return -1;
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int role = 0; role < roles_.size(); ++role) names.insert(Qt::UserRole + role, roles_[role]);
    return names;
}

}  // namespace vorrald
