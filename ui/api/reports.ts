// The reports page's one command: every figure of a period, computed in the core.
import { invoke } from '../lib/bridge';
import type { Report, ReportRequest } from './types';

export function computeReport(request: ReportRequest): Promise<Report> {
  return invoke('plugin:reports|compute_report', request);
}
