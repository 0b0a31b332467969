local root = {
	endX = 53.00,
	endY = -59.00,
	endIdx = 5,
	fallingIdx = 2,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 48.92,
			posY = -35.88,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 49.94,
			posY = -41.66,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 50.96,
			posY = -47.44,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 51.98,
			posY = -53.22,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 53.00,
			posY = -59.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 53.00,
			posY = -59.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 53.00,
			posY = -59.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 53.00,
			posY = -59.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root