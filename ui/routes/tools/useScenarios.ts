// The saved scenarios of every tool, loaded when the page opens. Each change answers the tool's
// list as stored; a change that fails is reported as "Couldn't save: <refusal>" and the lists
// are read again, so the page never shows a change the store does not hold.
import { useEffect, useState } from 'preact/hooks';
import { refusalText } from '../../lib/refusal';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import {
  type SavedScenario,
  type ScenarioLists,
  type ScenarioSaved,
  type ScenarioTool,
  type ScenarioFields,
  deleteScenario,
  listScenarios,
  saveScenario,
} from '../../api/tools';

const NO_LISTS: ScenarioLists = {
  installment: [],
  compare: [],
  'account-growth': [],
  mortgage: [],
  'rent-vs-buy': [],
  retirement: [],
  loan: [],
  'import-duty': [],
};

export interface ScenarioStore {
  lists: ScenarioLists;
  // The core's answer, or null when the write failed (already reported).
  save: (tool: ScenarioTool, fields: ScenarioFields) => Promise<ScenarioSaved | null>;
  // True once the record is gone.
  remove: (tool: ScenarioTool, id: number) => Promise<boolean>;
}

export function useScenarios(): ScenarioStore {
  const [lists, setLists] = useState(NO_LISTS);

  async function reload() {
    try {
      setLists(await listScenarios());
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);

  function replace(tool: ScenarioTool, list: SavedScenario[]) {
    setLists((current) => ({ ...current, [tool]: list }));
  }

  async function failed(refusal: unknown) {
    couldNotSave(refusal);
    await reload();
  }

  async function save(tool: ScenarioTool, fields: ScenarioFields) {
    try {
      const answer = await saveScenario(tool, fields);
      replace(tool, answer.list);
      return answer;
    } catch (refusal) {
      await failed(refusal);
      return null;
    }
  }

  async function remove(tool: ScenarioTool, id: number) {
    try {
      replace(tool, await deleteScenario(tool, id));
      return true;
    } catch (refusal) {
      await failed(refusal);
      return false;
    }
  }

  return { lists, save, remove };
}
