// The budget dialog, new or edit, in both its copies: the budgets page's and the dashboard's
// (inside the dialog host). The form lives here, so typing re-renders the dialog alone; the core
// checks and saves it, and a refusal shows in the message under the fields.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { Icon } from '../../components/icons';
import { NewCategoryInput } from '../form/NewCategoryInput';
import type { BudgetDialogCopy, CardLabel } from '../../api/planningTypes';
import { refusalText } from '../../lib/refusal';
import { useCheckedSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { DialogSubmit } from './DialogSubmit';
import '../../components/controls.css';
import '../../components/panels.css';
import './planningDialogs.css';
import { saveBudget } from '../../api/budgets';
import type { Budget } from '../../api/planningTypes';

export interface BudgetDialogProps {
  copy: BudgetDialogCopy;
  // The id of the title, which names the modal around the dialog.
  titleId: string;
  // The budget edited; a new budget without one.
  editing: Budget | null;
  // What a new budget starts with: a category ("" for none) and a card (null for all cards).
  category: string;
  cardId: number | null;
  categories: string[];
  cards: CardLabel[];
  // Stores a typed category and answers the name to choose.
  addCategory: (name: string) => Promise<string>;
  onSaved: (edited: boolean) => void;
  onClose: () => void;
}

const NEW_CATEGORY_LOOK = { row: 'dialog-inline', field: 'field-control', button: 'action-button' };

function appliesTo(budget: Budget, cards: CardLabel[]): string {
  if (budget.account_id === null) return 'Applies to: All Cards';
  const card = cards.find((c) => c.id === budget.account_id);
  return card ? `Applies to: ${card.name}` : 'Applies to: a card';
}

function CategoryChoice(props: {
  copy: BudgetDialogCopy;
  value: string;
  categories: string[];
  onChoose: (category: string) => void;
  onAddNew: () => void;
}) {
  const choices = props.categories.includes(props.value) || props.value === ''
    ? props.categories
    : [props.value, ...props.categories];
  return (
    <div class="dialog-inline">
      <select
        class="field-control"
        aria-label="Category"
        value={props.value}
        onChange={(e) => props.onChoose(e.currentTarget.value)}
      >
        <option value="" disabled>
          Choose a category
        </option>
        {choices.map((category) => (
          <option key={category} value={category}>
            {category}
          </option>
        ))}
      </select>
      {props.copy === 'page' ? (
        <button type="button" class="dialog-text-button" onClick={props.onAddNew}>
          Add new category
        </button>
      ) : (
        <button
          type="button"
          class="icon-button small"
          title="Add new category"
          aria-label="Add new category"
          onClick={props.onAddNew}
        >
          <Icon name="plus" size={16} />
        </button>
      )}
    </div>
  );
}

export function BudgetDialog(props: BudgetDialogProps) {
  const { editing, copy } = props;
  const [category, setCategory] = useState(editing ? editing.category : props.category);
  const [limit, setLimit] = useState(editing ? String(editing.monthly_limit) : '');
  const [cardId, setCardId] = useState(props.cardId);
  const [adding, setAdding] = useState(false);
  const saving = useCheckedSave(
    (refusal) => {
      showToast('Failed to save budget', 'error');
      return `Couldn't save: ${refusalText(refusal)}`;
    },
    editing ? props.onClose : undefined,
  );

  async function addCategory(name: string) {
    const chosen = await props.addCategory(name);
    if (chosen !== '') setCategory(chosen);
    setAdding(false);
  }

  async function save() {
    const written = await saving.run(() =>
      saveBudget({
        id: editing?.id,
        version: editing?.version,
        category,
        monthlyLimit: limit,
        accountId: editing ? editing.account_id : cardId,
        dialog: copy,
      }),
    );
    if (!written) return;
    showToast(editing ? 'Budget updated' : 'Budget added');
    props.onSaved(editing !== null);
  }

  const applies = editing ? appliesTo(editing, props.cards) : '';
  return (
    <form
      class="dialog-form"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <h2 id={props.titleId}>{editing ? 'Edit Budget' : 'New Budget'}</h2>
      {editing ? (
        <>
          <input
            class="field-control"
            aria-label="Category"
            value={editing.category}
            title={copy === 'dashboard' ? applies : undefined}
            disabled
          />
          {copy === 'page' && <p class="dialog-hint">{applies}</p>}
        </>
      ) : adding ? (
        <NewCategoryInput look={NEW_CATEGORY_LOOK} onAdd={addCategory} onCancel={() => setAdding(false)} />
      ) : (
        <CategoryChoice
          copy={copy}
          value={category}
          categories={props.categories}
          onChoose={setCategory}
          onAddNew={() => setAdding(true)}
        />
      )}
      {!editing && (
        <label class="plan-field">
          Applies to
          <select
            class="field-control"
            value={cardId === null ? '' : String(cardId)}
            onChange={(e) => {
              const value = e.currentTarget.value;
              setCardId(value === '' ? null : Number(value));
            }}
          >
            <option value="">All Cards</option>
            {props.cards.map((card) => (
              <option key={card.id} value={String(card.id)}>
                {`${card.name} only`}
              </option>
            ))}
          </select>
        </label>
      )}
      <DecimalField
        label="Monthly limit"
        placeholder="Monthly limit"
        value={limit}
        onChange={setLimit}
      />
      <DialogSubmit
        message={saving.message}
        saving={saving.saving}
        label={editing ? 'Save Changes' : 'Add Budget'}
      />
    </form>
  );
}
