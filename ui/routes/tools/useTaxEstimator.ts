// The tax estimator's form, its current estimate and the saved history. The form's defaults
// and every figure come from the core; this keeps what the user typed and what was answered.
import { useEffect, useState } from 'preact/hooks';
import { refusalText } from '../../lib/refusal';
import { couldNotSave, useWriteGuard } from '../../lib/saving';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import {
  type TaxEstimate,
  type TaxForm,
  type TaxHistoryRow,
  estimateTax,
  incomeForFrequency,
  saveTaxSimulation,
  taxHistory,
} from '../../api/tools';
import { deleteTaxSimulation } from '../../api/taxSimulations';

function blankForm(taxYear: string): TaxForm {
  return {
    income: '',
    frequency: 'monthly',
    currency: 'ZAR',
    age: '30',
    medical: false,
    members: '1',
    retirement: '0',
    taxYear,
  };
}

// The form a saved row's input fills in.
function formOf(row: TaxHistoryRow, estimate: TaxEstimate): TaxForm {
  const input = estimate.input;
  return {
    income: String(input.incomeAmount),
    frequency: input.incomeFrequency,
    currency: input.incomeCurrency,
    age: String(input.age),
    medical: input.medicalMembers > 0,
    members: String(input.medicalMembers > 0 ? input.medicalMembers : 1),
    retirement: String(input.annualRetirementContribution),
    taxYear: input.taxYear ?? row.taxYear,
  };
}

export function useTaxEstimator(defaultYear: string) {
  const [form, setForm] = useState(() => blankForm(defaultYear));
  const [label, setLabel] = useState('');
  const [message, setMessage] = useState('');
  const [estimate, setEstimate] = useState<TaxEstimate | null>(null);
  const [fetching, setFetching] = useState(false);
  const [history, setHistory] = useState<TaxHistoryRow[]>([]);

  async function reloadHistory() {
    try {
      setHistory(await taxHistory());
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  useEffect(() => {
    reloadHistory();
  }, []);
  // A removal refused because the history moved on reads it again.
  useReloadWhenStoreMoved(reloadHistory);
  // The default year arrives after the page opens; a form still without one takes it.
  useEffect(() => {
    setForm((current) => (current.taxYear ? current : { ...current, taxYear: defaultYear }));
  }, [defaultYear]);

  function set<K extends keyof TaxForm>(key: K, value: TaxForm[K]) {
    setForm((current) => ({ ...current, [key]: value }));
  }

  async function switchFrequency(frequency: TaxForm['frequency']) {
    if (frequency === form.frequency) return;
    let income = form.income;
    try {
      if (income) income = await incomeForFrequency(income, frequency);
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
    setForm((current) => ({ ...current, frequency, income }));
  }

  async function calculate() {
    setMessage('');
    setFetching(form.currency !== 'ZAR');
    try {
      setEstimate(await estimateTax(form));
    } catch (refusal) {
      setMessage(refusalText(refusal));
      setEstimate(null);
    } finally {
      setFetching(false);
    }
  }

  function clear() {
    setForm(blankForm(defaultYear));
    setLabel('');
    setMessage('');
    setEstimate(null);
  }

  const saving = useWriteGuard();
  const save = () =>
    saving.run(async () => {
      if (!estimate) return;
      try {
        setHistory(await saveTaxSimulation(label, form, estimate));
      } catch (refusal) {
        couldNotSave(refusal);
        return;
      }
      setLabel('');
      showToast('Simulation saved to history');
    });

  function load(row: TaxHistoryRow) {
    if (!row.input || !row.result) return;
    const stored = { input: row.input, result: row.result };
    setForm(formOf(row, stored));
    setEstimate(stored);
    showToast('Loaded from history');
  }

  async function remove(row: TaxHistoryRow) {
    try {
      await deleteTaxSimulation(row);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    await reloadHistory();
    showToast('Removed from history');
  }

  return {
    form,
    set,
    switchFrequency,
    label,
    setLabel,
    message,
    estimate,
    fetching,
    history,
    calculate,
    clear,
    save,
    saving: saving.busy,
    load,
    remove,
  };
}

export type TaxEstimator = ReturnType<typeof useTaxEstimator>;
