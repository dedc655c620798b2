// A card's purpose as a small chip tinted with the card's colour.
export function PurposeChip(props: { label: string; color: string }) {
  return (
    <span class="purpose-chip" style={{ '--card-color': props.color }}>
      {props.label}
    </span>
  );
}
