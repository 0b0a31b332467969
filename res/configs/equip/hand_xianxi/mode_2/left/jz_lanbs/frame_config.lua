local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_2_01.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_02.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_03.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_04.png",
			posX = 22.01,
			posY = -26.65,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_05.png",
			posX = 11.52,
			posY = -33.80,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_06.png",
			posX = 1.03,
			posY = -40.95,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_07.png",
			posX = -9.46,
			posY = -48.10,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_08.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root