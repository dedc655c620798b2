// A gain or loss beside a value: led by "+" when it is 0 or more and by "-" below; green above
// 0, red below, grey at 0.
import { formatMoneyChange } from '../../lib/money';

export function gainTone(amount: number): string {
  if (amount > 0) return 'positive';
  return amount < 0 ? 'negative' : 'neutral';
}

export function gainText(amount: number, currency: string): string {
  return formatMoneyChange(amount, currency);
}

export function GainText(props: { amount: number; currency: string; class?: string }) {
  const tone = gainTone(props.amount);
  return (
    <span class={props.class ? `${props.class} ${tone}` : tone}>
      {gainText(props.amount, props.currency)}
    </span>
  );
}
