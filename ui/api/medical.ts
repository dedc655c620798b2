// The medical aid page's figures for one tax year and its save; every credit, count and total
// is the core's.
import { invoke } from '../lib/bridge';
import type { ExecuteResult, MedicalOverview } from './types';

// Left out, the year is the current one and the members and contribution are the saved ones.
export interface MedicalQuestion {
  taxYear?: string;
  members?: number;
  contribution?: string;
}

export function medicalOverview(question: MedicalQuestion): Promise<MedicalOverview> {
  return invoke('plugin:medical|medical_overview', question);
}

export function saveMedicalAid(fields: {
  taxYear: string;
  members: number;
  contribution: string;
  notes: string;
}): Promise<ExecuteResult> {
  return invoke('plugin:medical|save_medical_aid', fields);
}
