local root = {
	plistName = "mao/h_mao_right_2.plist",
	delay = 0.05,
	width = 630.00,
	height = 310.00,
	frames = {
		{
			frameName = "h_mao_right_2_01.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_02.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_03.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_04.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_05.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_06.png",
			posX = 77.85,
			posY = 5.95,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_07.png",
			posX = 95.70,
			posY = 11.90,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_08.png",
			posX = 113.55,
			posY = 17.85,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_09.png",
			posX = 131.40,
			posY = 23.80,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_mao_right_2_10.png",
			posX = 60.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root