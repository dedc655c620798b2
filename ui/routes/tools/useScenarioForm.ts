// The form of a tool that keeps saved scenarios: its fields as typed (and its switches), the
// form's message, and save, load, remove and clear as every such tool has them.
import { useState } from 'preact/hooks';
import { showToast } from '../../lib/toast';
import { useWriteGuard } from '../../lib/saving';
import type { SavedScenario, ScenarioTool } from '../../api/tools';
import type { ScenarioStore } from './useScenarios';

type FormFields = Record<string, string | boolean>;

export interface ScenarioFormConfig<F extends FormFields> {
  blank: F; // every field, `name` included, as Clear leaves it
  // Fields that load a stored 0 as an empty field (the optional amounts).
  optional: readonly (keyof F)[];
  // The instalment calculator keeps its name field when it saves and loads the stored name.
  keepsName?: boolean;
  savedToast: string;
  deletedToast: string;
}

export function useScenarioForm<F extends FormFields>(
  store: ScenarioStore,
  tool: ScenarioTool,
  config: ScenarioFormConfig<F>,
) {
  const [fields, setFields] = useState<F>(config.blank);
  const [message, setMessage] = useState('');

  const set =
    <K extends keyof F>(key: K) =>
    (value: F[K]) =>
      setFields((current) => ({ ...current, [key]: value }));

  const saving = useWriteGuard();

  const save = () =>
    saving.run(async () => {
      setMessage('');
      const answer = await store.save(tool, fields);
      if (!answer) return;
      if (!answer.saved) {
        setMessage(answer.checkMessage ?? '');
        return;
      }
      if (!config.keepsName) setFields((current) => ({ ...current, name: '' }));
      showToast(config.savedToast);
    });

  function load(record: SavedScenario) {
    const next = { ...fields };
    for (const key of Object.keys(config.blank) as (keyof F & string)[]) {
      if (key === 'name' && !config.keepsName) continue;
      const value = record[key];
      if (value === undefined || value === null) next[key] = config.blank[key];
      else if (typeof config.blank[key] === 'boolean')
        next[key] = (value === true) as F[typeof key];
      else if (value === 0 && config.optional.includes(key)) next[key] = '' as F[typeof key];
      else next[key] = String(value) as F[typeof key];
    }
    setFields(next);
  }

  async function remove(record: SavedScenario) {
    if (await store.remove(tool, record.id)) showToast(config.deletedToast);
  }

  function clear() {
    setFields(config.blank);
    setMessage('');
  }

  return {
    fields,
    set,
    message,
    saving: saving.busy,
    save,
    load,
    remove,
    clear,
    list: store.lists[tool],
  };
}

// What the panels around a scenario form use of it.
export interface ScenarioFormParts {
  fields: { name: string };
  set: (key: 'name') => (value: string) => void;
  message: string;
  saving: boolean;
  save: () => void;
  load: (record: SavedScenario) => void;
  remove: (record: SavedScenario) => Promise<void>;
  clear: () => void;
  list: readonly SavedScenario[];
}
