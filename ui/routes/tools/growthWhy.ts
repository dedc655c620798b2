// The sentences of "Why <best> performs better", from the core's figures for the two highest
// values at the selected horizon.
import type { GrowthSlot, GrowthWhy } from '../../api/comparisonTools';
import { formatNumber, formatPercent } from '../../lib/numbers';

const HORIZONS: Record<number, string> = { 1: '1 year', 5: '5 years', 10: '10 years' };

// A rate as a person writes it: no trailing zeros, no floating-point dust.
const percent = (value: number) => formatNumber(value, 0, 4);

function compared(best: number, second: number, higher: string, equal: string, lower: string) {
  if (best > second) return higher;
  return best === second ? equal : lower;
}

export function nameOf(slot: GrowthSlot): string {
  return slot.name.trim() || 'Untitled';
}

export function growthReasons(
  why: GrowthWhy,
  slots: GrowthSlot[],
  horizon: number,
  money: (amount: number) => string,
): { title: string; text: string }[] {
  const best = slots[why.best.slot];
  const second = slots[why.second.slot];
  const [b, s] = [nameOf(best), nameOf(second)];
  const earns = (slot: GrowthSlot, rate: number) =>
    `${percent(rate)}% ${slot.interestType} (${slot.freq})`;
  const reasons = [
    {
      title: 'Higher projected value',
      text:
        `Over ${HORIZONS[horizon]}, ${b} is projected at ${money(why.best.value)}, which is ` +
        `${money(why.difference)} ` +
        `(${why.percent === null ? '∞%' : formatPercent(why.percent, 1)}) ` +
        `more than ${s}.`,
    },
    {
      title: 'Interest rate advantage',
      text:
        `${b} earns ${earns(best, why.best.rate)} while ` +
        `${s} earns ${earns(second, why.second.rate)}. ` +
        compared(
          why.best.rate,
          why.second.rate,
          `The ${percent(why.rateDifference)}% higher rate compounds significantly over time.`,
          'The rates are the same — the difference comes from starting balance and ' +
            'compounding frequency.',
          `${s} has a higher rate but a lower starting balance, so it can't catch up.`,
        ),
    },
    {
      title: 'Starting balance',
      text:
        `${b} starts with ${money(why.best.balance)} while ${s} starts with ` +
        `${money(why.second.balance)}. ` +
        compared(
          why.best.balance,
          why.second.balance,
          'The larger starting balance means more principal earns interest from day one.',
          'Both start equal — the difference is driven by rate and compounding.',
          'Despite a lower starting balance, the rate and compounding compensate.',
        ),
    },
  ];
  if (why.best.contribution > 0 || why.second.contribution > 0)
    reasons.push({
      title: 'Monthly contributions',
      text:
        `${b} contributes ${money(why.best.contribution)}/mo while ${s} contributes ` +
        `${money(why.second.contribution)}/mo. ` +
        compared(
          why.best.contribution,
          why.second.contribution,
          'Higher regular contributions accelerate compound growth.',
          'Equal contributions — not a differentiator.',
          'Despite lower contributions, the rate and balance compensate.',
        ),
    });
  // The best may earn less interest than the second (it can start higher); the sentence says so
  // instead of calling a shortfall "more".
  reasons.push({
    title: 'Total interest earned',
    text:
      `${b} earns ${money(why.best.gain)} in interest while ${s} earns ` +
      `${money(why.second.gain)}. That's ${money(why.gainDifference)} ` +
      `${why.gainDifference < 0 ? 'less' : 'more'} interest earned.`,
  });
  return reasons;
}
