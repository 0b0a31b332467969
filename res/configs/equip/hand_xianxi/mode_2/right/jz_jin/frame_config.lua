local root = {
	plistName = "xianxi/jz_jin_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_2_01.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_02.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_03.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_04.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_05.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_06.png",
			posX = 2.84,
			posY = -16.68,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_07.png",
			posX = 24.68,
			posY = -9.36,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_08.png",
			posX = 46.52,
			posY = -2.04,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_09.png",
			posX = 68.36,
			posY = 5.28,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_10.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root