// The finance library's saved tax simulations.
import { commandsOf } from '../lib/bridge';
import { type ExecuteResult, type NoArgs, type Shown, shownOf } from './answers';

// `input_json` and `result_json` are JSON text, parsed by the caller.
export interface TaxSimulation {
  id: number;
  version: number;
  label: string;
  tax_year: string;
  input_json: string;
  result_json: string;
  created_at: string | null;
}

export type TaxSimulationCommands = {
  'plugin:data|list_tax_simulations': { args: NoArgs; result: TaxSimulation[] };
  'plugin:data|save_tax_simulation': {
    args: { label: string; taxYear: string; input: unknown; result: unknown };
    result: ExecuteResult;
  };
  'plugin:data|delete_tax_simulation': { args: Shown; result: ExecuteResult };
};

const { invoke } = commandsOf<TaxSimulationCommands>();

// Newest first; input_json and result_json are JSON text.
export function listTaxSimulations(): Promise<TaxSimulation[]> {
  return invoke('plugin:data|list_tax_simulations');
}

export function saveTaxSimulation(
  label: string,
  taxYear: string,
  input: unknown,
  result: unknown,
): Promise<ExecuteResult> {
  return invoke('plugin:data|save_tax_simulation', { label, taxYear, input, result });
}

export function deleteTaxSimulation(simulation: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_tax_simulation', shownOf(simulation));
}
