#pragma once

#include "platform/core/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"

#include <QBitArray>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;
class PgCursor;
class PgRowStream;
class UpdateSql;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
// What an update-error handler decides.
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };

// An editor bound to a field of a query. Before a post the query asks every
// attached editor to write what the user typed, by a direct call, so that a
// refused value reaches the code that posts as an exception (an exception may
// not cross a Qt signal).
class RecordEditor {
public:
    virtual void writeToRecord() = 0;

protected:
    ~RecordEditor() = default;
};

// A query on a database alias: the statement as a list of lines, named
// parameters, the fetched rows with navigation, edit and insert states, and
// cached updates that an UpdateSql writes back. Every statement is sent once,
// with its values bound by the server.
class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject *owner = nullptr, const QString &databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    // The name used in error messages: the object name, or the first line.
    QString name() const;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name) { m_databaseName = name; }
    Database &database() const;

    // The statement. Screens replace lines after marker comments; the
    // parameter list follows the text when the query is opened or executed.
    QStringList &sql() { return m_sql; }
    const QStringList &sql() const { return m_sql; }
    void setSql(const QString &text);
    void setSql(const QStringList &lines) { m_sql = lines; }

    Params &params();
    Param &paramByName(const QString &name);

    // Opens for a result; executes a statement without one.
    void open();
    // Rows read at a time; 0 (the default) reads every row when opening. With
    // a batch, opening reads the first batch only, and the others come when
    // asked: fetchMore (a grid scrolled near the end), next() past the last
    // row read, last(), locate(), append(). recordCount() counts the rows read.
    void setFetchBatch(int rows) { m_fetchBatch = qMax(0, rows); }
    int fetchBatch() const { return m_fetchBatch; }
    bool allFetched() const { return !m_cursor; }
    // Reads the next batch (nothing when every row was read); the rows are
    // announced to views unless their controls are held.
    void fetchMore();
    void fetchAll();
    void close();
    void execSql();
    bool active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool on) { on ? open() : close(); }
    int rowsAffected() const { return m_rowsAffected; }

    // Fields, by position or by name without regard to case.
    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int index) { return *m_fields.at(size_t(index)); }
    Field &fieldByName(const QString &name);
    Field *findField(const QString &name);
    int fieldIndex(const QString &name) const;
    // A calculated field, filled by onCalcFields; declared before opening.
    void addCalculatedField(const QString &name, DataType type);

    // Navigation.
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // The current row, from 0; -1 when there is none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    // Moves to the first row whose fields (names separated by ";") hold the
    // values; partial compares texts by their start.
    bool locate(const QString &fieldNames, const QVariant &values, bool caseInsensitive = false,
                bool partialKey = false);

    // States.
    DataSetState state() const { return m_state; }
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Leaves edit or insert state: posts when something was written, else cancels.
    void checkBrowseMode();
    // Asks the bound editors to write what the user typed into the record;
    // a value a field refuses throws, and the record stays as it was.
    void updateRecord();
    void attachEditor(RecordEditor *editor);
    void detachEditor(RecordEditor *editor);

    // Cached updates.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    UpdateSql *updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql *u) { m_updateObject = u; }
    // Writes the cached changes in the order they were made, each by
    // onUpdateRecord when set, else by the update object; all or nothing:
    // in a transaction of its own when none is open (and then the cache is
    // committed too), else under a savepoint in the caller's transaction (and
    // the cache stays until the caller commits and calls commitUpdates). On
    // failure nothing is written and nothing in the cache changes.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Something written into the record being edited or inserted.
    bool modified() const { return m_bufferModified; }

    // The value of a field in any row, without moving (for grids).
    QVariant valueAt(int row, int fieldIndex) const;
    // Gives the current row the values of the source's current row, field by
    // field by name (a field the source lacks keeps its value), as when the
    // row is read again from the database: nothing is written and nothing
    // becomes a cached change. Only in browse state.
    void refreshCurrentRow(const Query &source);

    // Keeps grids and editors still while code walks the rows.
    void disableControls() { ++m_controlsDisabled; }
    void enableControls();
    bool controlsDisabled() const { return m_controlsDisabled > 0; }

    // Events, as the screens set them.
    std::function<void(Query &)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Query &)> beforeScroll, afterScroll;
    std::function<void(Query &)> beforeInsert, afterInsert, beforeEdit, afterEdit;
    std::function<void(Query &)> beforePost, afterPost, beforeCancel, afterCancel;
    std::function<void(Query &)> beforeDelete, afterDelete;
    std::function<void(Query &)> onCalcFields;
    // Writes one cached change by the screen's own statements (the fields give
    // the row's new and old values) and says how it went: Applied when written,
    // Skip to leave it, Abort to stop quietly, Retry to be called again, Fail
    // (nothing written) makes the apply fail. An exception it throws goes to
    // onUpdateError like an update object's.
    std::function<UpdateAction(Query &, UpdateKind)> onUpdateRecord;
    std::function<UpdateAction(Query &, const core::Error &, UpdateKind)> onUpdateError;

    // Used by Field.
    QVariant currentValue(int index) const;
    QVariant currentOldValue(int index) const;
    bool fieldModified(int index) const;
    void setCurrentValue(int index, const QVariant &v);

signals:
    // Sent before the rows change, so that views can prepare.
    void rowAboutToBeInserted(int row);
    void rowAboutToBeRemoved(int row);
    void dataReset();
    void currentChanged(int row);
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void stateChanged();
    void fieldChanged(int fieldIndex);
    // A batch was read: rows first..last were added at the end.
    void rowsAboutToBeFetched(int first, int last);
    void rowsFetched(int first, int last);
    // A field's edit mask changed (bound editors follow it).
    void editMaskChanged(int fieldIndex);
    // A field's display format changed (what shows it is drawn again).
    void displayFormatChanged(int fieldIndex);

public:
    struct Row {
        QList<QVariant> values;
        QList<QVariant> original; // before the cached changes; empty when unchanged
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 id = 0;
    };
    // The row UpdateSql binds while applying.
    const Row *applyingRow() const { return m_applying; }

private:
    QString statementText() const;
    void requireActive() const;
    void requireBrowse();
    void moveTo(int row, bool force);
    void insertAt(int at);
    void notifyCurrent();
    void noteChanged(const Row &row);
    void clearChanges();
    void calculate(int row);
    void setState(DataSetState s);
    void buildFields(const class PgResult &r);
    void refreshParams();
    void applyRow(UpdateKind kind);
    void writeRow(UpdateKind kind);
    QList<Param> boundParams() const;
    std::deque<Row> readRows(PgRowStream &stream, bool describeFields);

    QString m_databaseName;
    QStringList m_sql;
    QString m_preparedFor;
    QString m_positional;
    Params m_params;

    std::vector<std::unique_ptr<Field>> m_fields;
    struct CalcField {
        QString name;
        DataType type;
    };
    std::vector<CalcField> m_calcFields;

    std::deque<Row> m_rows;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    DataSetState m_state = DataSetState::Inactive;
    int m_rowsAffected = 0;

    // The record in edit or insert state.
    Row m_buffer;
    QBitArray m_bufferFields;
    bool m_bufferModified = false;
    int m_calcRow = -1; // the row onCalcFields fills, -1 outside it

    bool m_cachedUpdates = false;
    UpdateSql *m_updateObject = nullptr;
    quint64 m_nextId = 1;
    std::vector<quint64> m_changeOrder; // rows in the order of their first change
    QSet<quint64> m_changed;
    struct DeletedRow {
        Row row;
    };
    std::vector<DeletedRow> m_deleted;
    const Row *m_applying = nullptr;

    int m_controlsDisabled = 0;
    std::vector<RecordEditor *> m_editors;

    int m_fetchBatch = 0;
    std::unique_ptr<PgCursor> m_cursor; // while rows are left to read
};

} // namespace db
