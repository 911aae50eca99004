#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// A list model whose rows keep their identity: each row is a map of role values with a "key"
// entry, and `sync` turns the current rows into the given ones by removing, moving and inserting
// rows by key and reporting only the roles whose values changed. A delegate thus lives as long as
// its key (a piece that moves glides, a tile that stays is not rebuilt).
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` are the names delegates read, besides "key".
    explicit KeyedListModel(QStringList roles, QObject* parent = nullptr);

    // Rows whose key an earlier row already has are left out, with a warning.
    void sync(const QList<QVariantMap>& given);

    int count() const { return static_cast<int>(rows_.size()); }
    // The row at `index` (empty when out of range), and the index of a key (-1 when absent).
    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE int indexOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void updateRow(int index, const QVariantMap& row);

    QStringList roles_;
    QList<QVariantMap> rows_;
};

}  // namespace vorrald
