#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorrald {

// One role of a typed row: the name delegates read, how to read it and whether two rows show the
// same value for it.
template <class Row>
struct RowRole {
    const char* name;
    QVariant (*read)(const Row&);
    bool (*same)(const Row&, const Row&);
};

namespace detail {
template <class Member>
struct MemberOf;
template <class Row, class Value>
struct MemberOf<Value Row::*> {
    using RowType = Row;
};
}  // namespace detail

// The role `name` shows the row's member `field`.
template <auto field>
constexpr auto role(const char* name) {
    using Row = typename detail::MemberOf<decltype(field)>::RowType;
    return RowRole<Row>{name, [](const Row& row) { return QVariant::fromValue(row.*field); },
                        [](const Row& a, const Row& b) { return a.*field == b.*field; }};
}

// A list model whose rows keep their identity: each row has a "key", and a sync turns the current
// rows into the given ones by removing, moving and inserting rows by key and reporting only the
// roles whose values changed. A delegate thus lives as long as its key (a piece that moves glides,
// a tile that stays is not rebuilt). This is what QML sees; `KeyedRows` holds the typed rows.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return rowCount(); }
    // What a delegate of the row at `index` reads as `role` (invalid when either is unknown), and
    // the index of a key (-1 when absent).
    QVariant value(int index, const QByteArray& role) const;
    Q_INVOKABLE int indexOf(const QString& key) const;

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    // `roles` are the names delegates read, besides "key".
    KeyedListModel(QList<QByteArray> roles, QObject* parent);
    virtual QString keyAt(int row) const = 0;
    static void warnOfSecondKey(const QString& key);

private:
    QList<QByteArray> roles_;
};

// The rows of one kind of thing the screen shows, typed: `Row` has a `QString key` and the
// members its roles read.
template <class Row>
class KeyedRows final : public KeyedListModel {
public:
    using Roles = std::vector<RowRole<Row>>;

    explicit KeyedRows(Roles roles, QObject* parent = nullptr)
        : KeyedListModel(namesOf(roles), parent), roles_(std::move(roles)) {}

    // Rows whose key an earlier row already has are left out, with a warning.
    void sync(std::vector<Row> given);
    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const int column = role - Qt::UserRole;
        if (!index.isValid() || index.row() >= rowCount() || column < 0 || column > int(roles_.size())) return {};
        const Row& row = rows_[std::size_t(index.row())];
        return column == 0 ? QVariant(row.key) : roles_[std::size_t(column - 1)].read(row);
    }

protected:
    QString keyAt(int row) const override { return rows_[std::size_t(row)].key; }

private:
    static QList<QByteArray> namesOf(const Roles& roles) {
        QList<QByteArray> names;
        for (const RowRole<Row>& role : roles) names.push_back(role.name);
        return names;
    }
    void update(std::size_t index, Row&& row);

    Roles roles_;
    std::vector<Row> rows_;
};

template <class Row>
void KeyedRows<Row>::sync(std::vector<Row> given) {
    // A key names one row: a second row with it is refused, or the rows would drift from `given`.
    QSet<QString> wanted;
    wanted.reserve(qsizetype(given.size()));
    for (std::size_t i = 0; i < given.size();) {
        if (!wanted.contains(given[i].key)) {
            wanted.insert(given[i].key);
            ++i;
            continue;
        }
        warnOfSecondKey(given[i].key);
        given.erase(given.begin() + std::ptrdiff_t(i));
    }
    const std::size_t before = rows_.size();

    for (int i = rowCount() - 1; i >= 0; --i) {
        if (wanted.contains(rows_[std::size_t(i)].key)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t target = 0; target < given.size(); ++target) {
        std::size_t found = target;
        while (found < rows_.size() && rows_[found].key != given[target].key) ++found;
        if (found == rows_.size()) {
            beginInsertRows({}, int(target), int(target));
            rows_.insert(rows_.begin() + std::ptrdiff_t(target), std::move(given[target]));
            endInsertRows();
            continue;
        }
        if (found != target) {
            beginMoveRows({}, int(found), int(found), {}, int(target));
            Row moved = std::move(rows_[found]);
            rows_.erase(rows_.begin() + std::ptrdiff_t(found));
            rows_.insert(rows_.begin() + std::ptrdiff_t(target), std::move(moved));
            endMoveRows();
        }
        update(target, std::move(given[target]));
    }
    if (rows_.size() != before) Q_EMIT countChanged();
}

template <class Row>
void KeyedRows<Row>::update(std::size_t index, Row&& row) {
    QList<int> changed;
    for (std::size_t role = 0; role < roles_.size(); ++role)
        if (!roles_[role].same(rows_[index], row)) changed.push_back(Qt::UserRole + 1 + int(role));
    if (changed.isEmpty()) return;
    rows_[index] = std::move(row);
    const QModelIndex at = this->index(int(index));
    Q_EMIT dataChanged(at, at, changed);
}

}  // namespace vorrald
