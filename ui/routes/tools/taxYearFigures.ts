// How the page's notes, guide and tip print a tax year's retirement-deduction figures.
import { formatNumber } from '../../lib/numbers';
import type { TaxYearChoice } from '../../api/tools';

const grouped = (value: number) => formatNumber(value, 0, 2);

// "27,5%"
export function deductionPercent(year: TaxYearChoice): string {
  return `${grouped(year.retirementPercent)}%`;
}

// "R430 000"
export function deductionCap(year: TaxYearChoice): string {
  return `R${grouped(year.retirementCap)}`;
}

// "R17 820"
export function primaryRebate(year: TaxYearChoice): string {
  return `R${grouped(year.primaryRebate)}`;
}

// "R430k"
export function deductionCapShort(year: TaxYearChoice): string {
  return `R${grouped(year.retirementCap / 1000)}k`;
}
