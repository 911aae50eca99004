#include "game/keyed_list_model.h"

#include <QSet>

#include "platform/qt_logger.h"

namespace vorrald {

namespace {
const QString keyRole = QStringLiteral("key");
QString keyOf(const QVariantMap& row) { return row.value(keyRole).toString(); }
}  // namespace

KeyedListModel::KeyedListModel(QStringList roles, QObject* parent) : QAbstractListModel(parent), roles_(std::move(roles)) {
    roles_.prepend(keyRole);
}

void KeyedListModel::sync(const QList<QVariantMap>& given) {
    // A key names one row: a second row with it is refused, or the rows would drift from `given`.
    // The rows are copied only in that rare case; a refresh syncs often.
    QSet<QString> wanted;
    QList<QVariantMap> unique;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString key = keyOf(given[i]);
        if (!wanted.contains(key)) {
            wanted.insert(key);
            if (!unique.isEmpty()) unique.push_back(given[i]);
            continue;
        }
        qCWarning(lcVorrald).noquote() << "a second row with the key" << key << "is left out";
        if (unique.isEmpty()) unique = given.first(i);
    }
    const QList<QVariantMap>& rows = unique.isEmpty() ? given : unique;
    const int before = count();

    for (int i = count() - 1; i >= 0; --i) {
        if (wanted.contains(keyOf(rows_[i]))) continue;
        beginRemoveRows({}, i, i);
        rows_.removeAt(i);
        endRemoveRows();
    }
    for (int target = 0; target < rows.size(); ++target) {
        const QString key = keyOf(rows[target]);
        int found = -1;
        for (int i = target; i < count(); ++i)
            if (keyOf(rows_[i]) == key) {
                found = i;
                break;
            }
        if (found < 0) {
            beginInsertRows({}, target, target);
            rows_.insert(target, rows[target]);
            endInsertRows();
            continue;
        }
        if (found != target) {
            beginMoveRows({}, found, found, {}, target);
            rows_.move(found, target);
            endMoveRows();
        }
        updateRow(target, rows[target]);
    }
    if (count() != before) Q_EMIT countChanged();
}

void KeyedListModel::updateRow(int index, const QVariantMap& row) {
    QList<int> changed;
    for (int role = 1; role < roles_.size(); ++role)
        if (rows_[index].value(roles_[role]) != row.value(roles_[role])) changed.push_back(Qt::UserRole + role);
    if (changed.isEmpty()) return;
    rows_[index] = row;
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at, changed);
}

QVariantMap KeyedListModel::get(int index) const { return index >= 0 && index < count() ? rows_[index] : QVariantMap{}; }

int KeyedListModel::indexOf(const QString& key) const {
    for (int i = 0; i < count(); ++i)
        if (keyOf(rows_[i]) == key) return i;
    return -1;
}

int KeyedListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size()) return {};
    return rows_[index.row()].value(roles_[column]);
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int role = 0; role < roles_.size(); ++role) names.insert(Qt::UserRole + role, roles_[role].toUtf8());
    return names;
}

}  // namespace vorrald
