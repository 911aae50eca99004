#include "game/keyed_list_model.h"

#include "platform/qt_logger.h"

namespace vorrald {

KeyedListModel::KeyedListModel(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {
    roles_.prepend("key");
}

void KeyedListModel::warnOfSecondKey(const QString& key) {
    qCWarning(lcVorrald).noquote() << "a second row with the key" << key << "is left out";
}

QVariantMap KeyedListModel::get(int index) const {
    QVariantMap row;
    if (index < 0 || index >= count()) return row;
    for (int role = 0; role < roles_.size(); ++role)
        row.insert(QString::fromUtf8(roles_[role]), data(this->index(index), Qt::UserRole + role));
    return row;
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
