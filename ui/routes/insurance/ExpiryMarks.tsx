// How a policy's expiry is shown: in the table the date with its badge (red once expired,
// yellow within 30 days) or a green dot, and the colour of the status words elsewhere. Where the
// policy stands is the core's (expiryState).
import type { ExpiryState, PolicyRow } from '../../api/assets';

export const EXPIRY_TONES: Record<ExpiryState, string> = {
  none: '',
  expired: 'bad',
  soon: 'warn',
  active: 'good',
};

export function ExpiryCell(props: { row: PolicyRow }) {
  const { row } = props;
  if (!row.expiry_date) return <td>—</td>;
  return (
    <td class="expiry-cell">
      <span class="figures">{row.expiry_date}</span>
      {row.badge && (
        <span class={`expiry-badge ${EXPIRY_TONES[row.expiryState]}`}>{row.badge}</span>
      )}
      {row.expiryState === 'active' && (
        <span class="mark-dot good" role="img" aria-label="Active" title="Active" />
      )}
    </td>
  );
}
