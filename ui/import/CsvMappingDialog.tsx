// The statement's columns: a preview of the file, which column holds what (started from the
// bank's profile, the detection or the guess), and the card that receives the rows.
import { useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../components/Modal';
import type { CsvColumnMapping, ParsedStatement } from '../api/imports';
import type { Account } from '../api/ledgerTypes';

const PREVIEW_ROWS = 20;

type Field = 'date' | 'description' | 'amount' | 'debit' | 'credit' | 'category' | 'type' | 'fee';

const plural = (count: number, noun: string) => `${count} ${noun}${count === 1 ? '' : 's'}`;

// The columns the review still needs, by name: date, description, amount (or, for a pair, a
// debit or credit column).
function missingColumns(mapping: CsvColumnMapping): string[] {
  const missing: string[] = [];
  if (mapping.date < 0) missing.push('date');
  if (mapping.description < 0) missing.push('description');
  if (mapping.isDualColumn ? mapping.debit < 0 && mapping.credit < 0 : mapping.amount < 0) {
    missing.push(mapping.isDualColumn ? 'debit or credit' : 'amount');
  }
  return missing;
}

const listed = (words: string[]) =>
  words.length <= 1 ? words.join('') : `${words.slice(0, -1).join(', ')} and ${words.at(-1)}`;

// Why the Review button waits: what the file did not show and the user has still to choose.
function waitingReason(missing: string[], unrecognised: string[]): string {
  const columns = missing.length === 1 ? 'column' : 'columns';
  const choose = `Choose the ${listed(missing)} ${columns} to review the rows.`;
  const notFound = missing.filter((name) => unrecognised.includes(name));
  if (notFound.length === 0) return choose;
  const found = notFound.length === 1 ? 'column was' : 'columns were';
  return `No ${listed(notFound)} ${found} recognised in this file. ${choose}`;
}

function ColumnSelect(props: {
  label: string;
  headers: string[];
  value: number;
  required?: boolean;
  onChange: (column: number) => void;
}) {
  const unmapped = props.required && props.value < 0;
  return (
    <label class="imp-map-field" data-unmapped={unmapped || undefined}>
      <span>{props.label}</span>
      <select
        aria-label={props.label}
        value={String(props.value)}
        onChange={(event) => props.onChange(Number((event.target as HTMLSelectElement).value))}
      >
        <option value="-1">{props.required ? '— Select —' : '— Skip —'}</option>
        {props.headers.map((header, index) => (
          <option key={index} value={String(index)}>
            {header.trim() === '' ? `Column ${index + 1}` : header}
          </option>
        ))}
      </select>
    </label>
  );
}

function Preview(props: { statement: ParsedStatement }) {
  const { headers, rows } = props.statement;
  return (
    <div class="imp-preview">
      <table>
        <thead>
          <tr>
            {headers.map((header, index) => (
              <th key={index}>{header}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.slice(0, PREVIEW_ROWS).map((row, index) => (
            <tr key={index}>
              {headers.map((_, column) => (
                <td key={column}>{row[column] ?? ''}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function CsvMappingDialog(props: {
  statement: ParsedStatement;
  cards: Account[];
  targetCardId: number | null;
  onTargetCard: (id: number) => void;
  onReview: (mapping: CsvColumnMapping) => void;
  onCancel: () => void;
}) {
  const { statement } = props;
  const [mapping, setMapping] = useState<CsvColumnMapping>(statement.mapping);
  const set = (field: Field) => (column: number) => setMapping({ ...mapping, [field]: column });
  const select = (field: Field, label: string, required = false) => (
    <ColumnSelect
      label={label}
      headers={statement.headers}
      value={mapping[field]}
      required={required}
      onChange={set(field)}
    />
  );

  const count = statement.rows.length;
  const missing = missingColumns(mapping);
  const ready = missing.length === 0;
  const detected = statement.profile ? ` · ${statement.profile.name} detected` : '';
  // Statements that split money in and out over two columns ("Money In", "Money Out") are read
  // as a pair, whichever form the detection started from.
  const pairSwitch = (
    <label class="imp-map-pair">
      <input
        type="checkbox"
        checked={mapping.isDualColumn}
        onChange={() => setMapping({ ...mapping, isDualColumn: !mapping.isDualColumn })}
      />
      Separate debit and credit columns
    </label>
  );

  return (
    <Modal
      class="imp-dialog imp-mapping"
      dimLabel="Cancel"
      labelledBy="imp-map-title"
      onClose={props.onCancel}
    >
      <DialogHeader titleId="imp-map-title" title="CSV Import" onClose={props.onCancel} />
      <p class="imp-subtitle">
        {plural(count, 'row')}, {plural(statement.headers.length, 'column')}
        {detected}
      </p>
      <Preview statement={statement} />
      {mapping.isDualColumn ? (
        <div class="imp-map-grid">
          {select('date', 'date', true)}
          {select('description', 'description', true)}
          {select('debit', 'Debit')}
          {select('credit', 'Credit')}
          <label class="imp-map-field">
            <span>Category</span>
            <select disabled>
              <option>— Skip —</option>
            </select>
          </label>
          {select('fee', 'fee (optional)')}
          <p class="imp-note imp-map-note">
            Dual-column format: debits are negative, credits are positive
          </p>
          {pairSwitch}
        </div>
      ) : (
        <div class="imp-map-grid">
          {select('date', 'date', true)}
          {select('description', 'description', true)}
          {select('amount', 'amount', true)}
          {select('category', 'category (optional)')}
          {select('type', 'type (optional)')}
          {select('fee', 'fee (optional)')}
          {pairSwitch}
        </div>
      )}
      <label class="imp-map-field imp-target">
        <span>Import to Account</span>
        <select
          value={props.targetCardId === null ? '' : String(props.targetCardId)}
          onChange={(event) =>
            props.onTargetCard(Number((event.target as HTMLSelectElement).value))
          }
        >
          {props.cards.map((card) => (
            <option key={card.id} value={String(card.id)}>
              {card.name}
            </option>
          ))}
        </select>
      </label>
      {!ready && (
        <p class="imp-note imp-map-waiting" role="status">
          {waitingReason(missing, missingColumns(statement.mapping))}
        </p>
      )}
      <div class="imp-actions">
        <button type="button" class="imp-secondary" onClick={props.onCancel}>
          Cancel
        </button>
        <button
          type="button"
          class="imp-primary"
          disabled={!ready}
          onClick={() => props.onReview(mapping)}
        >
          Review {count} {count === 1 ? 'Transaction' : 'Transactions'}
        </button>
      </div>
    </Modal>
  );
}
